/*
 * Drives ReminderGate through scripted stories against a fake desktop probe and a clock the test
 * moves by hand. It checks the verdict at each due moment, at the end of a full screen and at the
 * end of the quiet after a prayer. Each step first sets what the probe reports, then fires an
 * event or moves the clock, so one gate carries its held reminder and its pause from step to step.
 * Further tests cover the hold cause the tray tells, how few probe questions are asked, when a
 * pause until the next morning ends, and the tray tip text.
 */
#include "core/reminder_gate.h"
#include "core/tray_status.h"
#include "support/fake_desktop_probe.h"
#include "support/system_zone.h"
#include "support/test_main.h"

#include <QTest>
#include <QTimeZone>

namespace {

using Verdict = ReminderGate::Verdict;
using After = ExtraSettings::AfterFullScreen;

// The fake clock starts at noon; quietAfterPrayer and trayTip measure their minutes from it.
const QDateTime kNoon(QDate(2026, 3, 14), QTime(12, 0));

struct GateFixture {
    // gate is declared after probe and now, so both exist when the gate is built; the clock lambda
    // captures this, so a copied fixture's gate would still read the first fixture's now.
    GateFixture() : gate(&probe, [this] { return now; }) {}
    FakeDesktopProbe probe;
    QDateTime now = kNoon;
    ReminderGate gate;
};

// One step of a story: the desktop as it stands, then what happens and what the gate answers.
struct Step {
    // Fields follow aggregate order, so the helpers below fill event, verdict, minutes,
    // fullScreen, idleSeconds and locked by position and leave doNotDisturb false unless it is set
    // afterwards.
    enum Event { Due, FullScreenEnded, PauseMinutes, Resume, Wait } event;
    Verdict verdict = Verdict::Show;  // for Due and FullScreenEnded
    int minutes = 0;                  // for PauseMinutes and Wait
    bool fullScreen = false;
    qint64 idleSeconds = 0;
    bool locked = false;
    bool doNotDisturb = false;
};

Step due(Verdict v, bool fullScreen = false, qint64 idle = 0, bool locked = false)
{
    return {Step::Due, v, 0, fullScreen, idle, locked};
}
Step ended(Verdict v, bool fullScreen = false, qint64 idle = 0, bool locked = false)
{
    return {Step::FullScreenEnded, v, 0, fullScreen, idle, locked};
}
// The same with the desktop's do-not-disturb on.
Step dueQuiet(Verdict v, bool fullScreen = false)
{
    Step s = due(v, fullScreen);
    s.doNotDisturb = true;
    return s;
}
Step endedQuiet(Verdict v)
{
    Step s = ended(v);
    s.doNotDisturb = true;
    return s;
}
// pause and wait leave the desktop fields at their defaults, so these steps also clear full
// screen, idle time and lock on the probe.
Step pause(int minutes)
{
    return {Step::PauseMinutes, Verdict::Show, minutes};
}
Step wait(int minutes)
{
    return {Step::Wait, Verdict::Show, minutes};
}
Step resume()
{
    return {Step::Resume};
}

}  // namespace

// Registered so these types can be QTest data columns.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(QList<Step>)
Q_DECLARE_METATYPE(ExtraSettings)
Q_DECLARE_METATYPE(TrayStatus)
Q_DECLARE_METATYPE(ReminderGate::HoldCause)

// The decision at each due moment: show, hold, skip, away, paused; and one reminder after a hold.
class ReminderGateTest : public QObject {
    Q_OBJECT
private slots:
    void stories_data()
    {
        QTest::addColumn<ExtraSettings>("settings");
        QTest::addColumn<QList<Step>>("steps");
        const ExtraSettings defaults;
        ExtraSettings skip;
        skip.afterFullScreen = After::Skip;
        ExtraSettings noHold;
        noHold.holdWhileFullScreen = false;
        ExtraSettings noAway;
        noAway.pauseWhileAway = false;
        ExtraSettings away10;
        away10.awayMinutes = 10;

        QTest::newRow("a plain desktop shows") << defaults << QList<Step>{due(Verdict::Show), due(Verdict::Show)};
        QTest::newRow("full screen holds one, shown once when it ends")
            << defaults << QList<Step>{due(Verdict::Hold, true), due(Verdict::Hold, true), due(Verdict::Hold, true),
                                       ended(Verdict::Show),     ended(Verdict::Skip),     due(Verdict::Show)};
        QTest::newRow("another full screen took over: still held")
            << defaults << QList<Step>{due(Verdict::Hold, true), ended(Verdict::Hold, true), ended(Verdict::Show)};
        QTest::newRow("a film is watched idle: held, not away, and shown after")
            << defaults << QList<Step>{due(Verdict::Hold, true, 3600), ended(Verdict::Show, false, 3600)};
        QTest::newRow("locked when the full screen ends: away")
            << defaults << QList<Step>{due(Verdict::Hold, true), ended(Verdict::Away, false, 0, true)};
        QTest::newRow("skip chosen: nothing held")
            << skip << QList<Step>{due(Verdict::Skip, true), ended(Verdict::Skip), due(Verdict::Show)};
        QTest::newRow("holding off: shown over the full screen") << noHold << QList<Step>{due(Verdict::Show, true)};
        QTest::newRow("do-not-disturb holds one, shown once when it is off")
            << defaults
            << QList<Step>{dueQuiet(Verdict::Hold), dueQuiet(Verdict::Hold), endedQuiet(Verdict::Hold),
                           ended(Verdict::Show), due(Verdict::Show)};
        QTest::newRow("do-not-disturb holds with the full-screen hold off")
            << noHold << QList<Step>{dueQuiet(Verdict::Hold), ended(Verdict::Show)};
        QTest::newRow("do-not-disturb off, a full screen still on: held on")
            << defaults << QList<Step>{dueQuiet(Verdict::Hold, true), ended(Verdict::Hold, true), ended(Verdict::Show)};
        QTest::newRow("do-not-disturb with skip chosen: skipped")
            << skip << QList<Step>{dueQuiet(Verdict::Skip), due(Verdict::Show)};
        QTest::newRow("idle past five minutes: away; back: one")
            << defaults
            << QList<Step>{due(Verdict::Show, false, 299), due(Verdict::Away, false, 300),
                           due(Verdict::Away, false, 4000), due(Verdict::Show, false, 2)};
        QTest::newRow("the set idle time counts")
            << away10 << QList<Step>{due(Verdict::Show, false, 599), due(Verdict::Away, false, 600)};
        QTest::newRow("locked screen: away") << defaults << QList<Step>{due(Verdict::Away, false, 0, true)};
        QTest::newRow("away off: shown to an idle, locked desktop")
            << noAway << QList<Step>{due(Verdict::Show, false, 9999, true)};
        QTest::newRow("paused until a time, then shown")
            << defaults << QList<Step>{pause(15), due(Verdict::Paused), wait(14), due(Verdict::Paused),
                                       wait(1),   due(Verdict::Show)};
        QTest::newRow("paused beats full screen and away")
            << defaults << QList<Step>{pause(60), due(Verdict::Paused, true, 9999, true)};
        QTest::newRow("resume ends a pause at once")
            << defaults << QList<Step>{pause(60), due(Verdict::Paused), resume(), due(Verdict::Show)};
        QTest::newRow("a pause drops a held reminder")
            << defaults << QList<Step>{due(Verdict::Hold, true), pause(15), ended(Verdict::Skip)};
    }
    void stories()
    {
        QFETCH(ExtraSettings, settings);
        QFETCH(QList<Step>, steps);
        GateFixture f;
        f.gate.setSettings(settings);
        for (int i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            // The probe is set before every event, pause and wait steps included, so each step
            // sees exactly the desktop it names.
            f.probe.fullScreen = step.fullScreen;
            // Steps give idle time in seconds and the probe takes milliseconds, so 300 s becomes
            // 300000 ms.
            f.probe.idleMs = step.idleSeconds * 1000;
            f.probe.locked = step.locked;
            f.probe.quiet = step.doNotDisturb;
            switch (step.event) {
                case Step::Due:
                    QCOMPARE(std::pair(i, f.gate.due()), std::pair(i, step.verdict));  // the step, then the verdict
                    break;
                case Step::FullScreenEnded:
                    QCOMPARE(std::pair(i, f.gate.fullScreenEnded()), std::pair(i, step.verdict));
                    break;
                case Step::PauseMinutes:
                    // The pause ends a set number of minutes after the fake now, and later Wait
                    // steps move now towards that end.
                    f.gate.pauseUntil(f.now.addSecs(step.minutes * 60));
                    break;
                case Step::Resume:
                    f.gate.resume();
                    break;
                case Step::Wait:
                    f.now = f.now.addSecs(step.minutes * 60);
                    break;
            }
        }
    }

    // What a held reminder waits for, as the tray tells it, follows the desktop at each moment it is asked.
    void holdTellsWhatItWaitsFor_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("doNotDisturb");
        QTest::addColumn<bool>("thenFullScreen");
        QTest::addColumn<bool>("thenDoNotDisturb");
        QTest::addColumn<ReminderGate::HoldCause>("cause");
        QTest::addColumn<ReminderGate::HoldCause>("thenCause");
        using C = ReminderGate::HoldCause;
        QTest::newRow("full screen throughout") << true << false << true << false << C::FullScreen << C::FullScreen;
        QTest::newRow("do-not-disturb throughout")
            << false << true << false << true << C::DoNotDisturb << C::DoNotDisturb;
        // With both on, do-not-disturb is the cause told; the cause is read again at each verdict,
        // so it follows the desktop.
        QTest::newRow("both: do-not-disturb told")
            << true << true << true << true << C::DoNotDisturb << C::DoNotDisturb;
        QTest::newRow("do-not-disturb off, the film on")
            << true << true << true << false << C::DoNotDisturb << C::FullScreen;
        QTest::newRow("film over, do-not-disturb turned on")
            << true << false << false << true << C::FullScreen << C::DoNotDisturb;
    }
    void holdTellsWhatItWaitsFor()
    {
        QFETCH(bool, fullScreen);
        QFETCH(bool, doNotDisturb);
        QFETCH(bool, thenFullScreen);
        QFETCH(bool, thenDoNotDisturb);
        QFETCH(ReminderGate::HoldCause, cause);
        QFETCH(ReminderGate::HoldCause, thenCause);
        GateFixture f;
        f.probe.fullScreen = fullScreen;
        f.probe.quiet = doNotDisturb;
        // Every row keeps full screen or do-not-disturb on in both states, so both calls hold and
        // only the cause can change.
        QCOMPARE(f.gate.due(), Verdict::Hold);
        QCOMPARE(f.gate.holdCause(), cause);
        f.probe.fullScreen = thenFullScreen;
        f.probe.quiet = thenDoNotDisturb;
        QCOMPARE(f.gate.fullScreenEnded(), Verdict::Hold);
        QCOMPARE(f.gate.holdCause(), thenCause);
    }

    void unknownIdleTimeIsNotAway()
    {
        GateFixture f;
        // An idle time the probe cannot tell is taken as no idle time at all.
        f.probe.idleMs = std::nullopt;
        QCOMPARE(f.gate.due(), Verdict::Show);
    }

    void desktopAskedOnlyForWhatTheOptionsNeed()
    {
        GateFixture f;
        ExtraSettings off;
        off.holdWhileFullScreen = false;
        off.pauseWhileAway = false;
        f.gate.setSettings(off);
        QCOMPARE(f.gate.due(), Verdict::Show);
        // questions counts every probe query; with both options off, the verdict needs none.
        QCOMPARE(f.probe.questions, 0);
    }

    // "Until the next morning": the next Fajr where the user's place is known, else the next 06:00 of the system's
    // clock. The place and the system are in Oslo; a pause in the small hours ends the same morning.
    void nextMorning_data()
    {
        QTest::addColumn<QTime>("at");
        QTest::addColumn<int>("day");  // of March 2026
        QTest::addColumn<bool>("placeKnown");
        QTest::addColumn<int>("endDay");
        QTest::addColumn<QTime>("endTime");  // without the place; with it, that day's Fajr
        for (bool known : {true, false}) {
            const char* how = known ? "Fajr" : "06:00";
            QTest::addRow("%s: 03:36, the same morning", how) << QTime(3, 36) << 14 << known << 14 << QTime(6, 0);
            QTest::addRow("%s: 23:00, the next morning", how) << QTime(23, 0) << 14 << known << 15 << QTime(6, 0);
            QTest::addRow("%s: 10:00, the next morning", how) << QTime(10, 0) << 14 << known << 15 << QTime(6, 0);
            QTest::addRow("%s: just after midnight", how) << QTime(0, 1) << 14 << known << 14 << QTime(6, 0);
            // 01:30 comes before the clocks go forward, and the end still lands on that same
            // morning.
            QTest::addRow("%s: the night the clocks go forward", how)
                << QTime(1, 30) << 29 << known << 29 << QTime(6, 0);
        }
        QTest::newRow("06:00: a minute before") << QTime(5, 59) << 14 << false << 14 << QTime(6, 0);
        // Exactly 06:00 is not before 06:00, so the end moves to the next day; the end must always
        // come after now.
        QTest::newRow("06:00: at it, the next day's") << QTime(6, 0) << 14 << false << 15 << QTime(6, 0);
        // endDay 32 is one past the month's last day, so march.addDays(31) rolls into the next
        // month.
        QTest::newRow("06:00: end of the month") << QTime(22, 0) << 31 << false << 32 << QTime(6, 0);
    }
    void nextMorning()
    {
        QFETCH(QTime, at);
        QFETCH(int, day);
        QFETCH(bool, placeKnown);
        QFETCH(int, endDay);
        QFETCH(QTime, endTime);
        testsupport::SystemZone system("Europe/Oslo");
        const QTimeZone oslo("Europe/Oslo");
        const prayer::PrayerCalendar calendar(
            prayer::PrayerPlace{
                QStringLiteral("Oslo"), {59.9133, 10.7389}, "Europe/Oslo", prayer::Method::MuslimWorldLeague},
            prayer::PrayerSettings{});
        const QDate march(2026, 3, 1);
        // now is built in Oslo's zone from a day of March, so day 14 is march.addDays(13).
        const QDateTime now(march.addDays(day - 1), at, oslo);
        // A null calendar stands for an unknown place, which leaves the 06:00 rule.
        const QDateTime end = ReminderGate::nextMorning(now, placeKnown ? &calendar : nullptr);
        if (placeKnown) {
            const QDateTime fajr = calendar.timesOn(march.addDays(endDay - 1))[prayer::Fajr];
            QCOMPARE(end, fajr);
            // Oslo's Fajr in March is before dawn and before the fallback hour: a wrong day would still be a Fajr.
            const QTime local = fajr.toTimeZone(oslo).time();
            QVERIFY2(local >= QTime(3, 0) && local < QTime(6, 0), qPrintable(local.toString()));
        } else {
            QCOMPARE(end, QDateTime(march.addDays(endDay - 1), endTime, oslo));
        }
        QVERIFY(end > now);
    }

    void nextMorningAfterFajrIsTheNextDays()
    {
        const prayer::PrayerCalendar calendar(
            prayer::PrayerPlace{QStringLiteral("Jakarta"), {-6.2, 106.8167}, "Asia/Jakarta", prayer::Method::Singapore},
            prayer::PrayerSettings{});
        const QDateTime fajr = calendar.timesOn(QDate(2026, 3, 14))[prayer::Fajr];
        // One minute past Fajr, the next morning is the following day's Fajr; one minute before,
        // it is that same Fajr.
        QCOMPARE(ReminderGate::nextMorning(fajr.addSecs(60), &calendar),
                 calendar.timesOn(QDate(2026, 3, 15))[prayer::Fajr]);
        QCOMPARE(ReminderGate::nextMorning(fajr.addSecs(-60), &calendar), fajr);
    }

    void trayTip_data()
    {
        QTest::addColumn<TrayStatus>("status");
        QTest::addColumn<QString>("line");
        // As the rows use them, the second TrayStatus field is the next reminder's time and the
        // third the pause's end; the fifth, true in the do-not-disturb row, changes the held
        // wording.
        QTest::newRow("stopped") << TrayStatus{ScheduleStatus::Stopped, {}, {}} << "التذكير متوقف";
        QTest::newRow("waiting") << TrayStatus{ScheduleStatus::Waiting, kNoon.addSecs(5 * 60 + 30), {}}
                                 << "التذكير يعمل، والتذكير التالي الساعة 12:05";
        QTest::newRow("showing") << TrayStatus{ScheduleStatus::Showing, {}, {}} << "التذكير يعمل، وذكر معروض الآن";
        QTest::newRow("held") << TrayStatus{ScheduleStatus::Held, {}, {}} << "التذكير ينتظر انتهاء ملء الشاشة";
        QTest::newRow("held by do-not-disturb")
            << TrayStatus{ScheduleStatus::Held, {}, {}, {}, true} << "التذكير ينتظر انتهاء وضع عدم الإزعاج";
        QTest::newRow("paused an hour") << TrayStatus{ScheduleStatus::Paused, {}, kNoon.addSecs(3600)}
                                        << "التذكير متوقف مؤقتاً حتى الساعة 13:00";
        QTest::newRow("paused until the next morning")
            << TrayStatus{ScheduleStatus::Paused, {}, QDateTime(QDate(2026, 3, 15), QTime(5, 12))}
            << "التذكير متوقف مؤقتاً حتى الساعة 05:12 من الغد";
    }
    void trayTip()
    {
        QFETCH(TrayStatus, status);
        QFETCH(QString, line);
        // Every tip starts with the same first line, and extra lines passed in follow the status
        // line, one per line.
        QCOMPARE(traytip::text(status, kNoon), QStringLiteral("برنامج Qorvel\n") + line);
        QCOMPARE(traytip::text(status, kNoon, {QStringLiteral("سطر آخر")}).split(u'\n'),
                 (QStringList{QStringLiteral("برنامج Qorvel"), line, QStringLiteral("سطر آخر")}));
    }

    // The quiet after a prayer, 12:00 to 12:20: a reminder due inside it waits and shows once at its end.
    void quietAfterPrayer_data()
    {
        QTest::addColumn<int>("dueMinute");  // minutes after noon
        QTest::addColumn<Verdict>("atDue");
        QTest::addColumn<int>("endMinute");  // when the quiet's timer wakes
        QTest::addColumn<bool>("fullScreenAtEnd");
        QTest::addColumn<int>("pauseMinute");  // -1: no pause meanwhile
        QTest::addColumn<Verdict>("atEnd");
        // Due at 11:59 falls before the quiet and shows, so at the quiet's end nothing is held and
        // the verdict is Skip.
        QTest::newRow("before the prayer: shown") << -1 << Verdict::Show << 20 << false << -1 << Verdict::Skip;
        QTest::newRow("inside: held, shown once at the end")
            << 5 << Verdict::Quiet << 20 << false << -1 << Verdict::Show;
        // At 12:19 the quiet is still on, so the held reminder keeps waiting.
        QTest::newRow("timer woke early: waits on") << 5 << Verdict::Quiet << 19 << false << -1 << Verdict::Quiet;
        QTest::newRow("a full screen at the end: waits for it")
            << 5 << Verdict::Quiet << 20 << true << -1 << Verdict::Hold;
        QTest::newRow("a pause drops the held one") << 5 << Verdict::Quiet << 20 << false << 10 << Verdict::Skip;
        // 12:19 is inside the half-open quiet, so it is held and then shown at 12:20.
        QTest::newRow("the quiet's last minute still holds")
            << 19 << Verdict::Quiet << 20 << false << -1 << Verdict::Show;
    }
    void quietAfterPrayer()
    {
        QFETCH(int, dueMinute);
        QFETCH(Verdict, atDue);
        QFETCH(int, endMinute);
        QFETCH(bool, fullScreenAtEnd);
        QFETCH(int, pauseMinute);
        QFETCH(Verdict, atEnd);
        GateFixture f;
        const QDateTime quietEnd = kNoon.addSecs(20 * 60);
        // The quiet source gives the quiet's end for any moment from 12:00 up to but not including
        // 12:20, and a null QDateTime otherwise.
        f.gate.setQuietSource([&](const QDateTime& t) { return t >= kNoon && t < quietEnd ? quietEnd : QDateTime(); });
        f.now = kNoon.addSecs(dueMinute * 60);
        QCOMPARE(f.gate.due(), atDue);
        if (atDue == Verdict::Quiet) {
            QCOMPARE(f.gate.quietUntil(), quietEnd);
            QCOMPARE(f.gate.due(), Verdict::Quiet);  // a second due adds nothing
        }
        if (pauseMinute >= 0) {
            f.now = kNoon.addSecs(pauseMinute * 60);
            // A one-minute pause at 12:10 drops the held reminder, even though the pause is long
            // over by 12:20.
            f.gate.pauseUntil(f.now.addSecs(60));
        }
        f.now = kNoon.addSecs(endMinute * 60);
        f.probe.fullScreen = fullScreenAtEnd;
        QCOMPARE(f.gate.quietEnded(), atEnd);
        if (atEnd == Verdict::Show)
            QVERIFY(!f.gate.holding());
    }
};

QORVEL_TEST(ReminderGateTest)
#include "reminder_gate_test.moc"
