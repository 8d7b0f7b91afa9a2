// The background list reader on any bakgr.txt: names and file names grow in step, both parts are non-empty
// single lines, and a name the gallery could store reads back as written.
#include "core/list_file.h"
#include "core/stored_text.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzzsupport::putScratchFile(QStringLiteral("bakgr.txt"), fuzzsupport::bytesOf(data, size));
    QStringList names;
    QStringList files;
    listfile::appendPairs(path, names, files);
    FUZZ_CHECK(names.size() == files.size());
    FUZZ_CHECK(names.size() <= listfile::kMaxItems);
    for (qsizetype i = 0; i < names.size(); ++i) {
        FUZZ_CHECK(!names.at(i).isEmpty() && !files.at(i).isEmpty());
        FUZZ_CHECK(!names.at(i).contains(u'\n') && !files.at(i).contains(u'\n'));
        // The gallery stores a name without ":" whose line the reader does not cut at "]-[" and "=" (its file
        // names are plain numbers): such a line reads back as written.
        const QString line = listfile::formatPairLine(names.at(i), files.at(i));
        if (!names.at(i).contains(u':') && !storedtext::cutByListReader(line)) {
            const auto back = listfile::parsePairLine(line);
            FUZZ_CHECK(back && back->first == names.at(i) && back->second == files.at(i));
        }
    }
    return 0;
}
