#pragma once
// The system's time zone set for one test through TZ, and put back as it was when the guard goes.

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

namespace testsupport {

class SystemZone {
public:
    explicit SystemZone(const QByteArray& zoneId) : before_(qgetenv("TZ")), hadOne_(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zoneId);
        tzset();
    }
    ~SystemZone()
    {
        if (hadOne_)
            qputenv("TZ", before_);
        else
            qunsetenv("TZ");
        tzset();
    }
    SystemZone(const SystemZone&) = delete;
    SystemZone& operator=(const SystemZone&) = delete;

private:
    QByteArray before_;
    bool hadOne_;
};

}  // namespace testsupport
