#pragma once
// What the fuzz targets share: a check that stops the run when an invariant breaks, and a scratch data
// folder where a reader that takes a path finds the fuzzed bytes.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#define FUZZ_CHECK(condition)                                  \
    do {                                                       \
        if (!(condition))                                      \
            fuzzsupport::fail(#condition, __FILE__, __LINE__); \
    } while (false)

namespace fuzzsupport {

[[noreturn]] void fail(const char* condition, const char* file, int line);

QByteArray bytesOf(const std::uint8_t* data, std::size_t size);

// A data folder that lives as long as the process, in memory where the system has a tmpfs.
QString scratchFolder();
// Writes the bytes to `name` in the scratch folder and returns its path.
QString putScratchFile(const QString& name, const QByteArray& bytes);

}  // namespace fuzzsupport
