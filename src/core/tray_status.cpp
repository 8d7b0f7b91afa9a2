/*
 * Builds the tray tooltip text: a fixed title line, then one line chosen by the schedule status,
 * then any extra lines, all joined with newlines. Each status reads only its own fields of
 * TrayStatus.
 */
#include "core/tray_status.h"

#include <QCoreApplication>

namespace {

QString clockTime(const QDateTime& t)
{
    return t.toString(QStringLiteral("HH:mm"));
}

QString scheduleLine(const TrayStatus& s, const QDateTime& now)
{
    switch (s.status) {
        case ScheduleStatus::Stopped:
            return QCoreApplication::translate("TrayStatus", "التذكير متوقف");
        case ScheduleStatus::Waiting:
            return QCoreApplication::translate("TrayStatus", "التذكير يعمل، والتذكير التالي الساعة %1")
                .arg(clockTime(s.nextDue.toLocalTime()));
        case ScheduleStatus::Showing:
            return QCoreApplication::translate("TrayStatus", "التذكير يعمل، وذكر معروض الآن");
        case ScheduleStatus::Held:
            return s.heldByDoNotDisturb
                       ? QCoreApplication::translate("TrayStatus", "التذكير ينتظر انتهاء وضع عدم الإزعاج")
                       : QCoreApplication::translate("TrayStatus", "التذكير ينتظر انتهاء ملء الشاشة");
        case ScheduleStatus::Quiet: {
            const QDateTime end =
                s.prayerZone.isValid() ? s.pausedUntil.toTimeZone(s.prayerZone) : s.pausedUntil.toLocalTime();
            return QCoreApplication::translate("TrayStatus", "التذكير ينتظر بعد الصلاة حتى الساعة %1")
                .arg(clockTime(end));
        }
        case ScheduleStatus::Paused: {
            const QDateTime end = s.pausedUntil.toLocalTime();
            // Counts calendar days, not hours: a pause set at 22:00 that ends at 08:00 the next
            // morning gives 1 and says tomorrow, while one ending later the same day gives 0.
            const qint64 days = now.toLocalTime().date().daysTo(end.date());
            if (days == 1)
                return QCoreApplication::translate("TrayStatus", "التذكير متوقف مؤقتاً حتى الساعة %1 من الغد")
                    .arg(clockTime(end));
            if (days > 1)
                return QCoreApplication::translate("TrayStatus", "التذكير متوقف مؤقتاً حتى %1 الساعة %2")
                    .arg(end.date().toString(QStringLiteral("yyyy/MM/dd")), clockTime(end));
            // For the same day, or an end already past, only the time is shown.
            return QCoreApplication::translate("TrayStatus", "التذكير متوقف مؤقتاً حتى الساعة %1").arg(clockTime(end));
        }
    }
    // Reached only for a status value outside the enum, which gives an empty line.
    return {};
}

}  // namespace

namespace traytip {

QString text(const TrayStatus& status, const QDateTime& now, const QStringList& moreLines)
{
    QStringList lines{QCoreApplication::translate("TrayStatus", "برنامج Qorvel"), scheduleLine(status, now)};
    lines += moreLines;
    return lines.join(u'\n');
}

}  // namespace traytip
