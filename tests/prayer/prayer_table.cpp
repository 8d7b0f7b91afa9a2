// Prints Qorvel's prayer times for cases read from standard input, one a line:
//   YYYY-MM-DD latitude longitude zone method asr high-latitude-rule
// and answers each with the six instants in seconds since the epoch, the local "HH:MM" line and whether the sun
// was taken from the nearest day:  s1 s2 s3 s4 s5 s6|HH:MM ... HH:MM|0
#include "prayer/prayer_moments.h"

#include <QTextStream>
#include <cstdio>

int main()
{
    using namespace prayer;
    QTextStream in(stdin);
    QTextStream out(stdout);
    QString line;
    while (in.readLineInto(&line)) {
        const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
        if (f.size() != 7) {
            out << "error: bad case line\n";
            continue;
        }
        const auto method = methodFromCommandName(f[4]);
        if (!method) {
            out << "error: unknown method\n";
            continue;
        }
        PrayerSettings settings;
        settings.method = *method;
        settings.asrShadow = f[5] == u"hanafi" ? AsrShadow::Hanafi : AsrShadow::Standard;
        settings.highLatitudeRule = f[6] == u"seventh"    ? HighLatitudeRule::SeventhOfTheNight
                                    : f[6] == u"twilight" ? HighLatitudeRule::TwilightAngle
                                                          : HighLatitudeRule::MiddleOfTheNight;
        const PrayerPlace place{{}, GeoPosition{f[1].toDouble(), f[2].toDouble()}, f[3].toUtf8(), *method};
        const PrayerCalendar calendar(place, settings);
        const DayTimes day = calendar.timesOn(QDate::fromString(f[0], Qt::ISODate));
        QStringList seconds;
        for (const QDateTime& time : day.times)
            seconds << QString::number(time.toSecsSinceEpoch());
        out << seconds.join(u' ') << u'|' << calendar.formatLine(day) << u'|' << (day.sunFromNearestDay ? 1 : 0)
            << u'\n';
    }
    return 0;
}
