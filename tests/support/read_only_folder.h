#pragma once
// Makes a folder read-only for the test, the superuser included: a read-only bind mount of the folder over
// itself where mounting is allowed (root ignores permissions, not a read-only mount), its permissions otherwise.

#include <QString>

namespace testsupport {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path);
    ~ReadOnlyFolder();  // writable again
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Writable again before the end of the scope.
    void release();
    // Whether a write into the folder now really fails (neither way took: not root and no permissions, say).
    bool holds() const { return holds_; }

private:
    QString path_;
    bool mounted_ = false;
    bool chmodded_ = false;
    bool holds_ = false;
};

}  // namespace testsupport
