#pragma once
// A folder on a file system with no room left: a small tmpfs mounted for the test and filled to the last
// byte. Mounting needs root; where it is not allowed, the folder is an ordinary one and every file the
// process writes is limited to a few bytes (RLIMIT_FSIZE), which fails writes the same way a full disk does.

#include <sys/resource.h>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class FullDisk {
public:
    FullDisk();
    // Mounts a file system of `size` bytes over an existing folder, carrying its files over (the folder's own
    // come back when the file system goes).
    explicit FullDisk(const QString& folder, qint64 size = kSize);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // The folder where writes fail for want of room.
    QString path() const { return path_; }
    // Whether it is a real full file system (false: the file-size limit stands in for it).
    bool isRealFileSystem() const { return mounted_; }
    // Writes a file while there is still room; call before fill().
    void put(const QString& name, const QByteArray& bytes) const;
    // Takes the last free byte.
    void fill();
    // Gives `bytes` of the taken room back. The file-size limit knows no amount: it stays for less than the
    // file system's whole size and goes for that.
    void release(qint64 bytes);

    static constexpr qint64 kSize = 64 * 1024;

private:
    void mount();

    qint64 size_ = kSize;
    QTemporaryDir dir_;
    QString path_;
    bool mounted_ = false;
    bool limited_ = false;
    rlimit savedLimit_{};
};

}  // namespace testsupport
