#pragma once
// Real servers on 127.0.0.1 for the online tests, each a Python process started and ended by its fixture:
// the HTTP peer (http_peer.py) and an aiosmtpd SMTP server with the smtp_sink handler.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace onlinetest {

// A TCP port on 127.0.0.1 that nothing listened on a moment ago.
quint16 freePort();

class HttpPeer {
public:
    struct Post {
        QString path;
        QByteArray contentType;
        QByteArray body;
    };

    HttpPeer();
    ~HttpPeer();

    bool isRunning() const { return port_ != 0; }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
    QUrl url(const QString& path) const { return QUrl(base() + path); }

    // The next POST the server received, waiting for it a few seconds at most.
    std::optional<Post> nextPost(int timeoutMs = 5000);
    int postsSoFar();
    // How many bytes a streamed reply to `path` got through before the client stopped reading it, once the
    // server has given up on it; waits a few seconds at most.
    std::optional<qint64> bytesSent(const QString& path, int timeoutMs = 10000);

private:
    void readOutput();

    QProcess process_;
    quint16 port_ = 0;
    QByteArray pending_;
    QList<Post> posts_;
    QHash<QString, qint64> sent_;
};

class SmtpPeer {
public:
    struct Message {
        QString from;
        QStringList to;
        QByteArray data;  // the message as it arrived after DATA
    };

    // `delaySeconds`: how long the server waits before accepting each message.
    explicit SmtpPeer(double delaySeconds = 0);
    ~SmtpPeer();

    bool isRunning() const { return running_; }
    QString url() const { return QStringLiteral("smtp://127.0.0.1:%1").arg(port_); }

    std::optional<Message> nextMessage(int timeoutMs = 10000);

private:
    void readOutput();

    QProcess process_;
    quint16 port_ = 0;
    bool running_ = false;
    QByteArray pending_;
    QList<Message> messages_;
};

// The message's headers unfolded and its encoded words decoded, by lower-case name.
QString headerOf(const QByteArray& message, const QByteArray& name);
// The body after the blank line, base64 decoded when the message says so, as UTF-8 text.
QString bodyOf(const QByteArray& message);

}  // namespace onlinetest
