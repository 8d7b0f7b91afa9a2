#pragma once
// Replaces several files as one: every new content goes to a temporary beside its file first, and each old
// content is kept under a second name (a hard link, which takes no room; a copy where the file system has none);
// only when all of that is on disk do the new contents take their files' places. A full disk therefore fails
// before any file changes. Should a replacement still fail, the files already replaced get their old content
// back (a rename, which needs no room); what could not be put back is reported.

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

class FileTransaction {
public:
    // One step of a commit, for the gate below.
    enum class Action {
        WriteNew,  // the new content into its temporary
        KeepOld,   // the old content kept under a second name (files that exist only)
        Replace,   // the new content takes the file's place
        Restore,   // undo: the old content takes the place back (or a file that didn't exist goes again)
    };
    struct Step {
        Action action;
        int file;  // index in the order the files were added
        bool operator==(const Step&) const = default;
    };
    // Asked before each step; false makes the step fail as a full disk or a refused rename would. Lets a test
    // fail any one step; the program passes none.
    using StepGate = std::function<bool(const Step&)>;

    struct Result {
        enum class Outcome {
            AllSaved,   // every file holds its new content
            NoneSaved,  // every file is as it was
            SomeSaved,  // a replacement failed and the undo of `notRestored` failed too: those hold the new content
        };
        Outcome outcome = Outcome::AllSaved;
        int failedFile = -1;     // the file whose step failed (-1 when all were saved)
        QString error;           // why, in a few words
        QList<int> notRestored;  // SomeSaved: the files left with their new content, in order
        bool ok() const { return outcome == Outcome::AllSaved; }
    };

    // Files are written in the order they are added; a path added twice is taken once, the later bytes winning.
    void add(const QString& path, const QByteArray& bytes);
    int count() const { return int(files_.size()); }
    QString path(int file) const { return files_.at(file).path; }

    Result commit(const StepGate& gate = {}) const;

private:
    struct File {
        QString path;
        QByteArray bytes;
    };
    QList<File> files_;
};
