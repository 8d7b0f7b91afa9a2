/*
 * Reads group 1's remembrances from the bundled resource once and keeps them for the program's
 * life; a resource that won't open gives an empty list, and a trailing carriage return is cut from
 * each line.
 */
#include "core/builtin_list.h"

#include "core/resources.h"

#include <QFile>

const QStringList& builtinAdhkar()
{
    // Read once, on first use: only group 1 needs it.
    static const QStringList entries = [] {
        initCoreResources();
        QFile file(QStringLiteral(":/core/builtin_list.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return QStringList();
        QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        for (QString& line : lines)
            if (line.endsWith(u'\r'))
                line.chop(1);
        return lines;
    }();
    return entries;
}
