/*
 * Looks up a service address by pairing it with an environment variable name and a built-in
 * default from the build. A set variable wins over the default. clickCounterUrl builds its address
 * from the web server's address.
 */
#include "core/service_addresses.h"

namespace {

struct AddressSetting {
    const char* variable;
    const char* builtIn;
};

AddressSetting settingOf(ServiceAddress which)
{
    switch (which) {
        case ServiceAddress::UpdateUrl:
            return {"QORVEL_UPDATE_URL", QORVEL_DEFAULT_UPDATE_URL};
        case ServiceAddress::WebUrl:
            return {"QORVEL_WEB_URL", QORVEL_DEFAULT_WEB_URL};
        case ServiceAddress::SiteUrl:
            return {"QORVEL_SITE_URL", QORVEL_DEFAULT_SITE_URL};
        case ServiceAddress::Site2Url:
            return {"QORVEL_SITE2_URL", QORVEL_DEFAULT_SITE2_URL};
        case ServiceAddress::SmtpUrl:
            return {"QORVEL_SMTP_URL", QORVEL_DEFAULT_SMTP_URL};
        case ServiceAddress::AuthorEmail:
            return {"QORVEL_AUTHOR_EMAIL", QORVEL_DEFAULT_AUTHOR_EMAIL};
    }
    return {"", ""};
}

}  // namespace

QString serviceAddress(ServiceAddress which)
{
    const AddressSetting s = settingOf(which);
    const QByteArray fromEnvironment = qgetenv(s.variable);
    // A variable that is set but empty counts as unset, so the built-in address is used.
    return fromEnvironment.isEmpty() ? QString::fromUtf8(s.builtIn) : QString::fromUtf8(fromEnvironment);
}

QUrl clickCounterUrl(int ad)
{
    QString base = serviceAddress(ServiceAddress::WebUrl);
    while (base.endsWith(u'/'))
        base.chop(1);
    return QUrl(base + QStringLiteral("/Tavrin/fclick/fclick.php?ad=") + QString::number(ad));
}
