#include "core/file_transaction.h"

#include "core/file_io.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <filesystem>
#include <memory>
#include <system_error>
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

std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

// The old content of a file, kept beside it until the transaction ends: a second name for the same file where the
// file system allows one (it takes no room), else a copy.
struct OldContent {
    QString target;  // the file itself, links followed: where the new content goes
    QString link;    // the second name, or empty
    std::unique_ptr<QSaveFile> copy;

    bool keep(const QString& path, QString& error)
    {
        target = QFileInfo(path).canonicalFilePath();
        // Named like a temporary of the file ("sc.txt.Ab12Cd"), so that a kill before the end leaves nothing that
        // the next start does not clear.
        static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (int attempt = 0; attempt < 8; ++attempt) {
            QString suffix;
            for (int c = 0; c < 6; ++c)
                suffix += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars - 1))]);
            suffix[0] = QLatin1Char(kChars[QRandomGenerator::global()->bounded(26)]);  // never all lower-case
            const QString name = target + u'.' + suffix;
            std::error_code failed;
            std::filesystem::create_hard_link(fsPath(target), fsPath(name), failed);
            if (!failed) {
                link = name;
                return true;
            }
            if (failed != std::errc::file_exists)
                break;
        }
        const std::optional<QByteArray> bytes = fileio::readAll(path);
        if (!bytes || bytes->size() != QFileInfo(path).size()) {
            error = QStringLiteral("could not be read whole");
            return false;
        }
        copy = writeTemporary(path, *bytes, error);
        return copy != nullptr;
    }

    // Puts the old content back in the file's place.
    bool restore()
    {
        if (copy)
            return copy->commit();
        std::error_code failed;
        std::filesystem::rename(fsPath(link), fsPath(target), failed);
        if (!failed)
            link.clear();
        return !failed;
    }

    // Drops what was kept.
    void drop()
    {
        if (copy)
            copy->cancelWriting();
        copy.reset();
        if (!link.isEmpty())
            QFile::remove(link);
        link.clear();
    }
};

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
    std::vector<std::unique_ptr<OldContent>> old(static_cast<size_t>(n));
    Result result;

    auto end = [&](int file, const QString& error) {
        for (auto& temporary : fresh) {
            if (temporary)
                temporary->cancelWriting();
        }
        for (auto& kept : old) {
            if (kept)
                kept->drop();
        }
        result.outcome = file < 0 ? Result::Outcome::AllSaved : Result::Outcome::NoneSaved;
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
            return end(i, QCoreApplication::translate("FileTransaction", "ليس ملفاً عادياً"));
        QString error;
        if (!allowed(Action::WriteNew, i))
            return end(i, refused);
        fresh[size_t(i)] = writeTemporary(file.path, file.bytes, error);
        if (!fresh[size_t(i)])
            return end(i, error);
        if (!target.exists())
            continue;
        if (!allowed(Action::KeepOld, i))
            return end(i, refused);
        old[size_t(i)] = std::make_unique<OldContent>();
        if (!old[size_t(i)]->keep(file.path, error))
            return end(i, error);
    }

    // Then each new content takes its place: a rename each, needing no room.
    for (int i = 0; i < n; ++i) {
        QSaveFile& replacement = *fresh[size_t(i)];
        const bool tried = allowed(Action::Replace, i);
        if (tried && replacement.commit())
            continue;
        const QString error = tried ? replacement.errorString() : refused;
        // Undo, last replaced first.
        QList<int> notRestored;
        for (int j = i - 1; j >= 0; --j) {
            bool restored = false;
            if (allowed(Action::Restore, j))
                restored = old[size_t(j)] ? old[size_t(j)]->restore() : QFile::remove(files_.at(j).path);
            if (!restored)
                notRestored.prepend(j);
        }
        end(i, error);
        if (!notRestored.isEmpty()) {
            result.outcome = Result::Outcome::SomeSaved;
            result.notRestored = notRestored;
        }
        return result;
    }
    return end(-1, {});
}
