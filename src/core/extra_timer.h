#pragma once
// A long-interval timer: raises timeElapsed() once per period of `count` seconds or minutes while enabled.

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

class ExtraTimer : public QObject {
    Q_OBJECT
public:
    enum Unit { Seconds = 0, Minutes = 1 };

    explicit ExtraTimer(QObject* parent = nullptr);

    bool enabled() const { return enabled_; }
    // Switching on starts a full period; switching off stops it.
    void setEnabled(bool on);

    int unit() const { return unit_; }
    void setUnit(int unit);  // 0 seconds, 1 minutes; anything else counts as seconds

    int count() const { return count_; }
    void setCount(int count);

    // Length of one period in milliseconds, as it is armed now.
    qint64 periodMs() const;

    // When the running period ends, on the monotonic clock; Forever while switched off. Each period ends
    // one period after the end of the one before, so the periods never drift.
    QDeadlineTimer deadline() const { return deadline_; }

    // How long a "second" lasts, process-wide. Tests shorten it so that a schedule of minutes runs in milliseconds.
    static void setMillisecondsPerSecond(int ms);
    static int millisecondsPerSecond();

signals:
    void timeElapsed();

private:
    void startPeriod();
    void armForDeadline();
    void timeout();

    QTimer timer_;
    QDeadlineTimer deadline_{QDeadlineTimer::Forever};
    bool enabled_ = false;
    int unit_ = Seconds;
    int count_ = 0;
};
