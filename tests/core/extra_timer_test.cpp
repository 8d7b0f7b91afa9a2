#include "core/extra_timer.h"
#include "support/test_main.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <limits>

// The long-interval timer: periods of seconds or minutes, a full period from every switch-on.
class ExtraTimerTest : public QObject {
    Q_OBJECT
private slots:
    void init() { ExtraTimer::setMillisecondsPerSecond(10); }
    void cleanup() { ExtraTimer::setMillisecondsPerSecond(1000); }

    void periodOfTheUnit_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("periodMs");
        QTest::newRow("seconds") << 0 << 5 << qint64(50);
        QTest::newRow("minutes") << 1 << 2 << qint64(1200);
        QTest::newRow("unknown unit counts seconds") << 7 << 3 << qint64(30);
    }
    void periodOfTheUnit()
    {
        QFETCH(int, unit);
        QFETCH(int, count);
        QFETCH(qint64, periodMs);
        ExtraTimer timer;
        timer.setUnit(unit);
        timer.setCount(count);
        QCOMPARE(timer.periodMs(), periodMs);
    }

    void elapsesOncePerPeriodWhileEnabled()
    {
        ExtraTimer timer;
        timer.setCount(3);  // 30 ms
        QSignalSpy elapsed(&timer, &ExtraTimer::timeElapsed);
        QTest::qWait(100);
        QCOMPARE(elapsed.count(), 0);  // off until switched on
        timer.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(elapsed.count() >= 3, 2000);
        timer.setEnabled(false);
        const int seen = elapsed.count();
        QTest::qWait(100);
        QCOMPARE(elapsed.count(), seen);
    }

    void switchingOnStartsAFullPeriod()
    {
        ExtraTimer timer;
        timer.setCount(20);  // 200 ms
        QSignalSpy elapsed(&timer, &ExtraTimer::timeElapsed);
        QElapsedTimer clock;
        timer.setEnabled(true);
        QTest::qWait(150);
        clock.start();
        timer.setEnabled(true);  // again, part-way through: the period starts over
        QVERIFY(elapsed.wait(2000));
        QVERIFY2(clock.elapsed() >= 180, qPrintable(QString::number(clock.elapsed())));
    }

    // Each period is measured from the end of the one before, not from when its event was handled, so a
    // late event shortens the next wait instead of pushing every later reminder back.
    void periodsFollowEachOtherFromTheirDeadlines()
    {
        ExtraTimer timer;
        timer.setCount(3);  // 30 ms
        QVERIFY(timer.deadline().isForever());
        QList<qint64> deadlines;
        connect(&timer, &ExtraTimer::timeElapsed, this, [&] {
            deadlines << timer.deadline().deadlineNSecs();
            QTest::qSleep(12);  // a busy handler: the next event comes late unless the deadline holds
        });
        timer.setEnabled(true);
        const qint64 first = timer.deadline().deadlineNSecs();
        QTRY_VERIFY_WITH_TIMEOUT(deadlines.size() >= 4, 2000);
        timer.setEnabled(false);
        QVERIFY(timer.deadline().isForever());
        for (int i = 0; i < deadlines.size(); ++i)
            QCOMPARE(deadlines.at(i), first + (i + 1) * qint64(30'000'000));
    }

    // A period longer than one wait of the system timer (about 24 days) still ends on time: no overflow.
    void longPeriodHasItsWholeDeadline()
    {
        ExtraTimer::setMillisecondsPerSecond(1000);
        ExtraTimer timer;
        timer.setUnit(ExtraTimer::Minutes);
        timer.setCount(1'000'000);  // about two years
        timer.setEnabled(true);
        const qint64 remainingMs = timer.deadline().remainingTime();
        QVERIFY2(remainingMs > qint64(std::numeric_limits<int>::max()), qPrintable(QString::number(remainingMs)));
        QSignalSpy elapsed(&timer, &ExtraTimer::timeElapsed);
        QTest::qWait(50);
        QCOMPARE(elapsed.count(), 0);
    }

    void switchedOffInsideItsOwnEvent()
    {
        ExtraTimer timer;
        timer.setCount(2);
        int calls = 0;
        connect(&timer, &ExtraTimer::timeElapsed, this, [&] {
            ++calls;
            timer.setEnabled(false);
        });
        timer.setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 2000);
        QTest::qWait(100);
        QCOMPARE(calls, 1);
        QVERIFY(!timer.enabled());
    }
};

QORVEL_TEST(ExtraTimerTest)
#include "extra_timer_test.moc"
