#pragma once
// A small store of named values with defaults, which a Command writes its properties to and reads them from.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class CommandProperties {
public:
    // Keeps the value under its name, in the order of writing; a value equal to its default is left out
    // (and an older value under that name is dropped), so the store holds only what differs.
    void write(const QString& name, const QVariant& value, const QVariant& defaultValue);
    // The value kept under the name, or the default when none is kept.
    QVariant read(const QString& name, const QVariant& defaultValue) const;

    bool contains(const QString& name) const;
    QStringList names() const;  // in the order written
    bool isEmpty() const { return entries_.isEmpty(); }
    void clear() { entries_.clear(); }

    // Equal as property values: pictures by their content, everything else by QVariant equality.
    static bool sameValue(const QVariant& a, const QVariant& b);

private:
    struct Entry {
        QString name;
        QVariant value;
    };
    QList<Entry> entries_;
};
