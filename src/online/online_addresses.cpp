/*
 * Builds the addresses from the service-address settings and joins script paths onto the web
 * server. The download page comes from clickCounterUrl(2) rather than from a ServiceAddress entry.
 */
#include "online/online_addresses.h"

#include "core/service_addresses.h"

OnlineAddresses OnlineAddresses::fromSettings()
{
    OnlineAddresses a;
    a.versionFile = QUrl(serviceAddress(ServiceAddress::UpdateUrl));
    a.webServer = QUrl(serviceAddress(ServiceAddress::WebUrl));
    a.downloadPage = clickCounterUrl(2);
    a.siteUrl = serviceAddress(ServiceAddress::SiteUrl);
    a.site2Url = serviceAddress(ServiceAddress::Site2Url);
    a.smtpUrl = serviceAddress(ServiceAddress::SmtpUrl);
    a.authorEmail = serviceAddress(ServiceAddress::AuthorEmail);
    return a;
}

QUrl OnlineAddresses::script(const QString& path) const
{
    QString base = webServer.toString();
    while (base.endsWith(u'/'))
        base.chop(1);
    return QUrl(base + path);
}
