/*
 * Reads the configured site and e-mail addresses and cuts each site address down to scheme, host
 * and port. Each caption is the host of that trimmed address.
 */
#include "info/author_details.h"

#include "core/service_addresses.h"

namespace authordetails {

namespace {

QUrl homeOf(const QString& address)
{
    const QUrl full = QUrl::fromUserInput(address);
    QUrl home;
    home.setScheme(full.scheme());
    home.setHost(full.host());
    home.setPort(full.port());
    return home;
}

}  // namespace

QString email()
{
    return serviceAddress(ServiceAddress::AuthorEmail);
}

QUrl siteHome()
{
    return homeOf(serviceAddress(ServiceAddress::SiteUrl));
}
QUrl site2Home()
{
    return homeOf(serviceAddress(ServiceAddress::Site2Url));
}
QString siteCaption()
{
    return siteHome().host();
}
QString site2Caption()
{
    return site2Home().host();
}

}  // namespace authordetails
