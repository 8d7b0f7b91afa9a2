#include "core/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

SingleInstance::SingleInstance(const QString& dataFolder)
{
    // The lock lives outside the data folder, so a second copy writes nothing there.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    const QByteArray key =
        QCryptographicHash::hash(QDir::cleanPath(dataFolder).toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    lock_ = std::make_unique<QLockFile>(dir + QStringLiteral("/qorvel-") + QString::fromLatin1(key) +
                                        QStringLiteral(".lock"));
    lock_->setStaleLockTime(0);  // a crashed copy leaves a lock whose process is gone; that one is taken over
    first_ = lock_->tryLock(0);
}
