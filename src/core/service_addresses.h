#pragma once
// The servers and addresses the program talks to: build settings, each overridable at run time by an
// environment variable of the same name (how end-to-end tests point the program at 127.0.0.1).

#include <QString>
#include <QUrl>

enum class ServiceAddress {
    UpdateUrl,    // QORVEL_UPDATE_URL: the version file
    WebUrl,       // QORVEL_WEB_URL: the web server of the scripts under /Tavrin/
    SiteUrl,      // QORVEL_SITE_URL: the product's web site
    Site2Url,     // QORVEL_SITE2_URL: the second web site
    SmtpUrl,      // QORVEL_SMTP_URL: the mail server, as libcurl takes it
    AuthorEmail,  // QORVEL_AUTHOR_EMAIL: the author's address
};

QString serviceAddress(ServiceAddress which);

// The web server's click counter with its query, e.g. clickCounterUrl(1) for ".../Tavrin/fclick/fclick.php?ad=1".
QUrl clickCounterUrl(int ad);
