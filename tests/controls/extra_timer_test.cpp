/*
 * Tests ExtraTimer, which emits timeElapsed once per period of count units, each unit a second or
 * a minute. init shrinks a second to 10 ms through setMillisecondsPerSecond, so a period of count
 * seconds lasts count × 10 ms. cleanup restores 1000, so the scale never leaks into other tests.
 */
#include "controls/extra_timer.h"
#include "support/test_main.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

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
        // A minute is 60 scaled seconds: 2 × 60 × 10 = 1200 ms.
        QTest::newRow("minutes") << 1 << 2 << qint64(1200);
        // Unit 7 is neither seconds nor minutes and is counted as seconds: 3 × 10 = 30 ms.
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
        // Polls for up to 2 s to see three elapses of the 30 ms period, which leaves room on slow
        // machines.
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
        // After the second switch-on, the next elapse waits a whole 200 ms. The 180 ms bound
        // allows for timer slack, while a period carried on from the first switch-on would fire
        // after about 50 ms.
        QVERIFY2(clock.elapsed() >= 180, qPrintable(QString::number(clock.elapsed())));
    }

    void switchedOffInsideItsOwnEvent()
    {
        ExtraTimer timer;
        timer.setCount(2);
        int calls = 0;
        connect(&timer, &ExtraTimer::timeElapsed, this, [&] {
            ++calls;
            // The timer is switched off from inside its own signal handler.
            timer.setEnabled(false);
        });
        timer.setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 2000);
        QTest::qWait(100);
        // The 100 ms wait spans five 20 ms periods, so any second call would show that the
        // switch-off made inside the handler did not hold.
        QCOMPARE(calls, 1);
        QVERIFY(!timer.enabled());
    }
};

QORVEL_TEST(ExtraTimerTest)
#include "extra_timer_test.moc"
