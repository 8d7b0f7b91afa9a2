#include "controls/extra_timer.h"

#include <algorithm>
#include <limits>

namespace {
int g_msPerSecond = 1000;
}

ExtraTimer::ExtraTimer(QObject* parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (!enabled_)
            return;
        rearm();  // the next period starts now, before the handler may switch us off
        emit timeElapsed();
    });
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
    if (on)
        rearm();
    else
        timer_.stop();
}

void ExtraTimer::setUnit(int unit)
{
    unit_ = unit == Minutes ? Minutes : Seconds;
    if (enabled_)
        rearm();
}

void ExtraTimer::setCount(int count)
{
    count_ = count;
    if (enabled_)
        rearm();
}

qint64 ExtraTimer::periodMs() const
{
    const qint64 second = g_msPerSecond;
    return qint64(std::max(count_, 0)) * (unit_ == Minutes ? 60 * second : second);
}

void ExtraTimer::rearm()
{
    const qint64 ms = periodMs();
    // Minutes need no better than second precision; letting the system batch wake-ups saves power.
    timer_.setTimerType(unit_ == Minutes ? Qt::VeryCoarseTimer : Qt::CoarseTimer);
    timer_.start(int(std::min<qint64>(ms, std::numeric_limits<int>::max())));
}
