#include "core/extra_timer.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace {

int g_msPerSecond = 1000;

// What one wait of the system timer may ask for; a longer period is waited for in several.
constexpr qint64 kLongestWaitMs = std::numeric_limits<int>::max();

}  // namespace

ExtraTimer::ExtraTimer(QObject* parent) : QObject(parent)
{
    // One wake-up at the deadline, none while waiting; a precise timer, because a coarse one may be off by
    // 5 % of the period (a tenth of a second on a 3 s display), which a user notices.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ExtraTimer::timeout);
}

void ExtraTimer::setMillisecondsPerSecond(int ms)
{
    g_msPerSecond = std::max(1, ms);
}
int ExtraTimer::millisecondsPerSecond()
{
    return g_msPerSecond;
}

void ExtraTimer::setEnabled(bool on)
{
    enabled_ = on;
    if (on) {
        startPeriod();
    } else {
        timer_.stop();
        deadline_ = QDeadlineTimer(QDeadlineTimer::Forever);
    }
}

void ExtraTimer::setUnit(int unit)
{
    unit_ = unit == Minutes ? Minutes : Seconds;
    if (enabled_)
        startPeriod();
}

void ExtraTimer::setCount(int count)
{
    count_ = count;
    if (enabled_)
        startPeriod();
}

qint64 ExtraTimer::periodMs() const
{
    const qint64 second = g_msPerSecond;
    return qint64(std::max(count_, 0)) * (unit_ == Minutes ? 60 * second : second);
}

void ExtraTimer::startPeriod()
{
    deadline_ = QDeadlineTimer(periodMs(), Qt::PreciseTimer);
    armForDeadline();
}

void ExtraTimer::armForDeadline()
{
    // Whole milliseconds, rounded up: the event never comes before its deadline.
    const qint64 ns = std::max<qint64>(deadline_.remainingTimeNSecs(), 0);
    const qint64 ms = std::min((ns + 999'999) / 1'000'000, kLongestWaitMs);
    timer_.start(std::chrono::milliseconds(ms));
}

void ExtraTimer::timeout()
{
    if (!enabled_)
        return;
    if (!deadline_.hasExpired()) {
        armForDeadline();  // a period longer than one wait of the system timer
        return;
    }
    // The next period starts where this one ended, before the handler may switch us off; after a long
    // stall (a suspended machine) it starts now rather than firing for every period missed.
    const qint64 period = periodMs();
    QDeadlineTimer next = deadline_ + period;
    if (next.hasExpired())
        next = QDeadlineTimer(period, Qt::PreciseTimer);
    deadline_ = next;
    armForDeadline();
    emit timeElapsed();
}
