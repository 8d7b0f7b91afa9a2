// The remembrance list reader on any file: it returns, keeps at most the list limit, and every entry is a
// non-empty single line without surrounding spaces.
#include "core/list_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzzsupport::putScratchFile(QStringLiteral("mor10.txt"), fuzzsupport::bytesOf(data, size));
    QStringList entries;
    listfile::appendEntries(path, entries);
    FUZZ_CHECK(entries.size() <= listfile::kMaxItems);
    for (const QString& entry : entries) {
        FUZZ_CHECK(!entry.isEmpty());
        FUZZ_CHECK(!entry.startsWith(u' ') && !entry.endsWith(u' '));
        FUZZ_CHECK(!entry.contains(u'\r') && !entry.contains(u'\n'));
    }
    return 0;
}
