#pragma once
// PrayerWatch: the day part and the quiet after prayer for "now", kept current by one single-shot timer set to
// the next moment either changes; nothing wakes in between.

#include "prayer_moments.h"

#include <QObject>
#include <QTimer>
#include <functional>

namespace prayer {

class PrayerWatch : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    // `quietMinutes` 0: no quiet times. The clock is injectable so that tests need not wait.
    PrayerWatch(const PrayerCalendar& calendar, int quietMinutes, Clock clock = &QDateTime::currentDateTimeUtc,
                QObject* parent = nullptr);

    DayPart dayPart() const { return dayPart_; }
    bool quiet() const { return quiet_; }
    int groupFor(int otherGroup) const;
    std::optional<NextPrayer> nextPrayer() const { return nextPrayer_; }
    // When the timer is set to wake: the next change.
    QDateTime nextCheck() const { return nextCheck_; }

    const PrayerCalendar& calendar() const { return calendar_; }
    // A new place (or settings) and quiet together: one computation, not one for each.
    void setCalendar(const PrayerCalendar& calendar, int quietMinutes);
    void setQuietMinutes(int minutes);

    // Answers again from the clock and sets the timer anew. The timer counts real elapsed time, so call this after
    // the clock or the time zone changes and after a resume from suspend (or simply before each reminder).
    void refresh();

signals:
    // The day part, the quiet or the next prayer changed.
    void changed();

private:
    PrayerCalendar calendar_;
    int quietMinutes_;
    Clock clock_;
    QTimer timer_;
    DayPart dayPart_ = DayPart::Other;
    bool quiet_ = false;
    std::optional<NextPrayer> nextPrayer_;
    QDateTime nextCheck_;
};

}  // namespace prayer
