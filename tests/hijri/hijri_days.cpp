// Prints `Qorvel --hijri --date D --adjust N` for every civil day D of a range, one line each, prefixed by the
// civil date:  YYYY-MM-DD <the command's line>. Usage: hijri_days FIRST LAST [ADJUST]
#include "hijri/hijri_command.h"

#include <QDate>
#include <QString>
#include <QTextStream>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const QDate first = QDate::fromString(QString::fromLatin1(argv[1]), Qt::ISODate);
    const QDate last = QDate::fromString(QString::fromLatin1(argv[2]), Qt::ISODate);
    const int adjust = argc > 3 ? QString::fromLatin1(argv[3]).toInt() : 0;
    if (!first.isValid() || !last.isValid())
        return 2;
    QTextStream out(stdout);
    for (QDate day = first; day <= last; day = day.addDays(1))
        out << day.toString(Qt::ISODate) << u' ' << hijri::hijriLine(day, adjust) << u'\n';
    return 0;
}
