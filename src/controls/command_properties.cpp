/*
 * Keeps named values that differ from their defaults. write replaces any earlier entry and stores
 * nothing when the value equals the default; read falls back to the default for absent names;
 * names lists the entries in the order of their last write.
 */
#include "controls/command_properties.h"

#include <QImage>
#include <QPixmap>

bool CommandProperties::sameValue(const QVariant& a, const QVariant& b)
{
    const bool aPicture = a.metaType() == QMetaType::fromType<QPixmap>();
    const bool bPicture = b.metaType() == QMetaType::fromType<QPixmap>();
    if (aPicture || bPicture) {
        // QPixmap has no equality of its own: compare "none" and pixel content.
        const QPixmap pa = a.value<QPixmap>();
        const QPixmap pb = b.value<QPixmap>();
        // Two null pixmaps count as equal, while a null and a non-null pixmap do not.
        if (pa.isNull() || pb.isNull()) {
            return pa.isNull() && pb.isNull();
        }
        // A shared cache key means the same pixmap data; otherwise the pixels are compared.
        return pa.cacheKey() == pb.cacheKey() || pa.toImage() == pb.toImage();
    }
    return a == b;
}

void CommandProperties::write(const QString& name, const QVariant& value, const QVariant& defaultValue)
{
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        if (entries_[i].name == name) {
            entries_.removeAt(i);
            break;
        }
    }
    if (!sameValue(value, defaultValue)) {
        entries_.append({name, value});
    }
}

QVariant CommandProperties::read(const QString& name, const QVariant& defaultValue) const
{
    for (const Entry& e : entries_) {
        if (e.name == name) {
            return e.value;
        }
    }
    return defaultValue;
}

bool CommandProperties::contains(const QString& name) const
{
    for (const Entry& e : entries_) {
        if (e.name == name) {
            return true;
        }
    }
    return false;
}

QStringList CommandProperties::names() const
{
    QStringList out;
    for (const Entry& e : entries_) {
        out << e.name;
    }
    return out;
}
