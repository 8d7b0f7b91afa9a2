#include "core/file_transaction.h"

#include "core/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>
#include <vector>

namespace {

// A temporary beside `path` holding `bytes`, ready to take the file's place; nothing when it can't be written.
std::unique_ptr<QSaveFile> writeTemporary(const QString& path, const QByteArray& bytes, QString& error)
{
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly)) {
        error = file->errorString();
        return nullptr;
    }
    // QSaveFile buffers: flushed here, a full disk shows now rather than in commit(), which Qt 6.4 lets pass.
    if (file->write(bytes) != bytes.size() || !file->flush()) {
        error = file->errorString();
        file->cancelWriting();
        return nullptr;
    }
    return file;
}

void cancel(std::vector<std::unique_ptr<QSaveFile>>& temporaries)
{
    for (auto& temporary : temporaries) {
        if (temporary)
            temporary->cancelWriting();
        temporary.reset();
    }
}

}  // namespace

void FileTransaction::add(const QString& path, const QByteArray& bytes)
{
    for (File& file : files_) {
        if (file.path == path) {
            file.bytes = bytes;
            return;
        }
    }
    files_.append({path, bytes});
}

FileTransaction::Result FileTransaction::commit(const StepGate& gate) const
{
    const auto allowed = [&gate](Action action, int file) { return !gate || gate(Step{action, file}); };
    const auto refused = QStringLiteral("refused");
    const int n = count();
    std::vector<std::unique_ptr<QSaveFile>> fresh(static_cast<size_t>(n));
    std::vector<std::unique_ptr<QSaveFile>> old(static_cast<size_t>(n));
    Result result;

    auto fail = [&](int file, const QString& error) {
        cancel(fresh);
        cancel(old);
        result.outcome = Result::Outcome::NoneSaved;
        result.failedFile = file;
        result.error = error;
        return result;
    };

    // Everything onto the disk first: until the first replacement, a failure leaves every file as it was.
    for (int i = 0; i < n; ++i) {
        const File& file = files_.at(i);
        const QFileInfo target(file.path);
        // A device or a FIFO behind the name would be replaced by a plain file; a directory can't be.
        if (target.exists() && !target.isFile())
            return fail(i, QStringLiteral("ليس ملفاً عادياً"));
        QString error;
        if (!allowed(Action::WriteNew, i))
            return fail(i, refused);
        fresh[size_t(i)] = writeTemporary(file.path, file.bytes, error);
        if (!fresh[size_t(i)])
            return fail(i, error);
        if (!target.exists())
            continue;
        const std::optional<QByteArray> bytes = fileio::readAll(file.path);
        if (!bytes || bytes->size() != target.size())
            return fail(i, QStringLiteral("could not be read whole"));
        if (!allowed(Action::KeepOld, i))
            return fail(i, refused);
        old[size_t(i)] = writeTemporary(file.path, *bytes, error);
        if (!old[size_t(i)])
            return fail(i, error);
    }

    // Then each new content takes its place: a rename each, needing no room.
    for (int i = 0; i < n; ++i) {
        QSaveFile& replacement = *fresh[size_t(i)];
        const bool tried = allowed(Action::Replace, i);
        if (tried && replacement.commit())
            continue;
        const QString error = tried ? replacement.errorString() : refused;
        replacement.cancelWriting();
        // Undo, last replaced first.
        QList<int> notRestored;
        for (int j = i - 1; j >= 0; --j) {
            bool restored = false;
            if (allowed(Action::Restore, j))
                restored = old[size_t(j)] ? old[size_t(j)]->commit() : QFile::remove(files_.at(j).path);
            if (!restored)
                notRestored.prepend(j);
        }
        fail(i, error);
        if (!notRestored.isEmpty()) {
            result.outcome = Result::Outcome::SomeSaved;
            result.notRestored = notRestored;
        }
        return result;
    }
    cancel(old);
    fresh.clear();
    return result;
}
