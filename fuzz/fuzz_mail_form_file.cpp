// "mailform.txt" on any bytes: it reads, and the name and address read, written back and read again stay
// the same whenever they can be stored.
#include "core/data_folder.h"
#include "core/stored_text.h"
#include "fuzz_support.h"
#include "online/mail_form_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const DataFolder folder = DataFolder::portable(fuzzsupport::scratchFolder());
    fuzzsupport::putScratchFile(QStringLiteral("mailform.txt"), fuzzsupport::bytesOf(data, size));
    const MailFormEntry entry = mailformfile::read(folder);
    const auto storable = [](const QString& s) {
        return !s.contains(u'"') && !s.contains(u'\r') && !s.contains(u'\n') && storedtext::fitsCodePage(s);
    };
    if (storable(entry.name) && storable(entry.address)) {
        FUZZ_CHECK(mailformfile::write(folder, entry));
        FUZZ_CHECK(mailformfile::read(folder) == entry);
    }
    return 0;
}
