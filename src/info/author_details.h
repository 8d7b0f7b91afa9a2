#pragma once
// Who made the program and where to reach them, as the information windows and the advertisement post show it.
// A distributor changes these in this one file; the web addresses themselves are build settings (QORVEL_SITE_URL,
// QORVEL_SITE2_URL, QORVEL_WEB_URL, QORVEL_AUTHOR_EMAIL) and only their host names are shown from here.

#include <QCoreApplication>
#include <QString>
#include <QUrl>

namespace authordetails {

// Personal data of the about windows: the product team's placeholders.
inline QString name()
{
    return QCoreApplication::translate("AuthorDetails", "فريق Qorvel");
}
inline QString birthDate()
{
    return QStringLiteral("2005");
}
inline QString nationality()
{
    return QCoreApplication::translate("AuthorDetails", "متعددة");
}
inline QString residence()
{
    return QCoreApplication::translate("AuthorDetails", "عبر الإنترنت");
}
inline QString msnAddress()
{
    return QStringLiteral("qorvel.team@msn.example");
}
inline QString yahooAddress()
{
    return QStringLiteral("qorvel.team@yahoo.example");
}

// The hosts named in the advertisement post: the pictures, and three download mirrors on different hosts.
inline QString postPictureHost()
{
    return QStringLiteral("https://www.qorvel.example");
}
inline QString postDownloadHost1()
{
    return QStringLiteral("https://www.qorvel.example");
}
inline QString postDownloadHost2()
{
    return QStringLiteral("https://mirror.qorvel.example");
}
inline QString postDownloadHost3()
{
    return QStringLiteral("https://files.qorvel.example");
}

// The author's e-mail address: the same one the message window sends to.
QString email();

// The two web sites: the home page (scheme and host, no path) and the host name shown as the link's caption.
QUrl siteHome();
QUrl site2Home();
QString siteCaption();
QString site2Caption();

}  // namespace authordetails
