#pragma once
// The addresses the online windows talk to, gathered in one struct so tests can point them at loopback servers.

#include <QString>
#include <QUrl>

struct OnlineAddresses {
    QUrl versionFile;     // the version file of the update check
    QUrl webServer;       // the web server that holds the scripts under /Tavrin/
    QUrl downloadPage;    // the click counter's page opened when a newer edition exists
    QString siteUrl;      // the product's web site, named in the invitation
    QString site2Url;     // the second web site, named in the invitation
    QString smtpUrl;      // the mail server, as libcurl takes it (smtp://host:port)
    QString authorEmail;  // the recipient of messages to the author

    // The build settings, with their run-time overrides.
    static OnlineAddresses fromSettings();

    // A path on the web server, e.g. script("/Tavrin/call/email.php").
    QUrl script(const QString& path) const;
    QUrl subscriptionScript() const { return script(QStringLiteral("/Tavrin/call/email.php")); }
    QUrl invitationScript() const { return script(QStringLiteral("/Tavrin/call/wmail.php")); }
};
