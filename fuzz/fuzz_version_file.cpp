// The update check's reading of a fetched version file: any reply is classified, and the text shown for it
// has only CR LF line ends.
#include "fuzz_support.h"
#include "online/version_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray body = fuzzsupport::bytesOf(data, size);
    const auto outcome = versioncheck::classify(true, 200, body, 4.08);
    const QString shown = versioncheck::shownText(body);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown.at(i) == u'\r')
            FUZZ_CHECK(i + 1 < shown.size() && shown.at(i + 1) == u'\n');
        if (shown.at(i) == u'\n')
            FUZZ_CHECK(i > 0 && shown.at(i - 1) == u'\r');
    }
    if (outcome == versioncheck::Outcome::NewerEdition)
        FUZZ_CHECK(versioncheck::leadingEdition(shown).value_or(0) > 4.08);
    FUZZ_CHECK(versioncheck::classify(false, 200, body, 4.08) == versioncheck::Outcome::ConnectionError);
    return 0;
}
