#pragma once
// The process's TZ for the length of a test: the system's local time as the C library keeps it, whatever the
// machine's zone. Set back as it was afterwards.

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

class SystemClockFixture {
public:
    explicit SystemClockFixture(const QByteArray& tz) : hadZone_(qEnvironmentVariableIsSet("TZ")), zone_(qgetenv("TZ"))
    {
        qputenv("TZ", tz);
        tzset();
    }
    ~SystemClockFixture()
    {
        if (hadZone_)
            qputenv("TZ", zone_);
        else
            qunsetenv("TZ");
        tzset();
    }
    SystemClockFixture(const SystemClockFixture&) = delete;
    SystemClockFixture& operator=(const SystemClockFixture&) = delete;

private:
    bool hadZone_;
    QByteArray zone_;
};
