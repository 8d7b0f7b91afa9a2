#pragma once
// The day's rhythm for the reminders, from the prayer choices of extras.txt: the group the time of day calls for,
// the quiet after each prayer, and the next prayer and the Hijri date for the tooltip. One single-shot timer, set to
// the next change, tells when the group or the quiet changes; nothing wakes in between.

#include "prayer/prayer_choice.h"
#include "prayer/prayer_watch.h"

#include <QObject>
#include <QTimer>
#include <memory>

class DayRhythm : public QObject {
    Q_OBJECT
public:
    using Clock = prayer::PrayerWatch::Clock;

    explicit DayRhythm(Clock clock, QObject* parent = nullptr);
    ~DayRhythm() override;

    // Takes the choice; its place is looked up when the times are first needed, and again only when the choice or
    // the system's zone changed.
    void setChoice(const prayer::PrayerChoice& choice);
    const prayer::PrayerChoice& choice() const { return choice_; }
    const prayer::PrayerCalendar& calendar() const;

    // The group "by the time of day" stands for now: morning, evening or the user's other group.
    int group() const;
    // The end of the quiet after a prayer that `moment` falls in; invalid outside one or when the quiet is off.
    QDateTime quietUntil(const QDateTime& moment) const;
    // "الصلاة القادمة: العصر 15:32", in the place's local time; empty when unknown.
    QString nextPrayerLine() const;

    // The Hijri date's adjustment and whether its day begins at Maghrib (else at midnight).
    void setHijriOptions(int adjustDays, bool dayBeginsAtMaghrib);
    // "الاثنين 5 رجب 1448 هـ" for now, in Latin digits as the rest of the tip. Asking arms one timer for the next
    // midnight, when the line changes (at Maghrib the next prayer changes it anyway).
    QString hijriDateLine() const;

    // Answers again from the clock: after a clock or time-zone change, a resume, or before a reminder.
    void refresh();

    // The place a choice stands for, for the settings' preview as well.
    static prayer::ResolvedChoice resolve(const prayer::PrayerChoice& choice);

signals:
    // The group of the time of day, the quiet or the next prayer changed.
    void changed();

private:
    int quietMinutes() const;
    // The watch, started when first asked for, with the chosen place (Makkah's before any choice): the place is
    // looked up and the times computed once, and not at all in a run that never asks (the window shown, the tray
    // icon hidden, a fixed group).
    prayer::PrayerWatch& watch() const;
    void startWatch(const prayer::PrayerCalendar& calendar) const;
    // The calendar of the chosen place, looked up for the system's zone as it is now.
    prayer::PrayerCalendar chosenCalendar() const;
    // A running watch has the chosen place, looked up for resolvedZone_.
    bool placeLookedUp() const { return chosen_ && watch_; }

    Clock clock_;
    prayer::PrayerChoice choice_;
    bool chosen_ = false;
    mutable QByteArray resolvedZone_;
    mutable std::unique_ptr<prayer::PrayerWatch> watch_;
    int hijriAdjustDays_ = 0;
    bool hijriDayBeginsAtMaghrib_ = false;
    mutable QTimer midnightTimer_;
};
