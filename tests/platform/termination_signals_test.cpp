#include "platform/termination_signals.h"
#include "support/test_main.h"

#include <QTest>
#include <csignal>

class TerminationSignalsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        // A test runner's own SIGTERM must end this process again.
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
    }

    void exitRunsOnceOnTheEventLoop_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT (Ctrl+C)") << SIGINT;
    }
    void exitRunsOnceOnTheEventLoop()
    {
        QFETCH(int, signalNumber);
        int exits = 0;
        TerminationSignals termination([&exits] { ++exits; });

        // A second signal while the exit is under way, as from a repeated Ctrl+C.
        std::raise(signalNumber);
        std::raise(signalNumber);
        QCOMPARE(exits, 0);  // nothing runs inside the signal handler

        QTRY_COMPARE(exits, 1);
        QCoreApplication::processEvents();  // the second byte is still waiting
        QCOMPARE(exits, 1);
    }
};

QORVEL_TEST(TerminationSignalsTest)
#include "termination_signals_test.moc"
