#include "core/tray_status.h"

namespace {

QString clockTime(const QDateTime& t)
{
    return t.time().toString(QStringLiteral("HH:mm"));
}

QString scheduleLine(const TrayStatus& s, const QDateTime& now)
{
    switch (s.status) {
        case ScheduleStatus::Stopped:
            return QStringLiteral("التذكير متوقف");
        case ScheduleStatus::Waiting:
            return QStringLiteral("التذكير يعمل، والتذكير التالي الساعة %1").arg(clockTime(s.nextDue));
        case ScheduleStatus::Showing:
            return QStringLiteral("التذكير يعمل، وذكر معروض الآن");
        case ScheduleStatus::Held:
            return QStringLiteral("التذكير ينتظر انتهاء ملء الشاشة");
        case ScheduleStatus::Quiet:
            return QStringLiteral("التذكير ينتظر بعد الصلاة حتى الساعة %1").arg(clockTime(s.pausedUntil));
        case ScheduleStatus::Paused:
            if (s.pausedUntil.time() == QTime(0, 0) && s.pausedUntil.date() > now.date())
                return QStringLiteral("التذكير متوقف مؤقتاً حتى منتصف الليل (بداية الغد)");
            return QStringLiteral("التذكير متوقف مؤقتاً حتى الساعة %1").arg(clockTime(s.pausedUntil));
    }
    return {};
}

}  // namespace

namespace traytip {

QString text(const TrayStatus& status, const QDateTime& now, const QStringList& moreLines)
{
    QStringList lines{QStringLiteral("برنامج Qorvel"), scheduleLine(status, now)};
    lines += moreLines;
    return lines.join(u'\n');
}

}  // namespace traytip
