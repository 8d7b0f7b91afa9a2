/*
 * Starts loopback servers as Python child processes for the online tests and turns the lines they
 * print on standard output into queues the tests read. Each peer keeps unfinished output in
 * pending_ until a newline arrives, parses whole lines in readOutput, and appends the results to
 * its lists or map. The waiting getters spin the Qt event loop through QTest::qWaitFor, so those
 * reads happen while a test waits. headerOf and bodyOf take a received mail message apart so tests
 * can compare decoded header values and body text.
 */
#include "loopback_peers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace onlinetest {

namespace {

// Both peers run through this one interpreter path.
const QString kPython = QStringLiteral("/usr/bin/python3");
QString testFolder()
{
    // The compile-time source folder joined with the online tests folder, where http_peer.py is
    // started from and where the SMTP sink module is found through PYTHONPATH.
    return QStringLiteral(QORVEL_SOURCE_DIR "/tests/online");
}

// Decodes encoded words of the form =?UTF-8?B?base64?=, matched case-insensitively, and leaves all
// other text as it stands. For example, "x =?UTF-8?B?YQ==?= =?UTF-8?B?Yg==?=" first has the space
// between the two words removed, and the words then decode to "x ab".
QString decodeEncodedWords(const QString& value)
{
    static const QRegularExpression word(QStringLiteral(R"(=\?UTF-8\?B\?([A-Za-z0-9+/=]*)\?=)"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression spaceBetweenWords(QStringLiteral(R"((\?=)\s+(=\?))"));
    QString joined = value;
    // Whitespace between one word's closing ?= and the next word's =? is dropped, so adjacent
    // words join without a gap once headerOf has unfolded them onto one line.
    joined.replace(spaceBetweenWords, QStringLiteral("\\1\\2"));
    QString out;
    qsizetype last = 0;
    auto it = word.globalMatch(joined);
    while (it.hasNext()) {
        const auto m = it.next();
        // Plain text between matches is copied unchanged; words in any other charset or in Q
        // encoding do not match the pattern and stay encoded.
        out += joined.mid(last, m.capturedStart() - last);
        out += QString::fromUtf8(QByteArray::fromBase64(m.captured(1).toLatin1()));
        last = m.capturedEnd();
    }
    return out + joined.mid(last);
}

}  // namespace

quint16 freePort()
{
    QTcpServer server;
    // Port 0 lets the system choose a free port; the server closes on return, so the port is free
    // again for the caller, though nothing holds it.
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

HttpPeer::HttpPeer()
{
    // Connected before the start, so no output line can arrive unread.
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { readOutput(); });
    // Waits up to ten seconds for either the PORT line or the process ending. The wait's result is
    // dropped; isRunning reports from port_ whether the line came.
    process_.start(kPython, {testFolder() + QStringLiteral("/http_peer.py")});
    (void)QTest::qWaitFor([this] { return port_ != 0 || process_.state() == QProcess::NotRunning; }, 10000);
}

HttpPeer::~HttpPeer()
{
    // Closing standard input comes first; after two seconds without an exit the process is killed,
    // and the second wait collects the killed process.
    process_.closeWriteChannel();
    if (!process_.waitForFinished(2000))
        process_.kill();
    process_.waitForFinished(2000);
}

void HttpPeer::readOutput()
{
    pending_ += process_.readAllStandardOutput();
    qsizetype end;
    // A line without its newline yet stays in pending_ until a later read completes it.
    while ((end = pending_.indexOf('\n')) >= 0) {
        const QByteArray line = pending_.left(end);
        pending_.remove(0, end + 1);
        const QList<QByteArray> parts = line.split(' ');
        // Lines are space-separated: "PORT n", "SENT path bytes" and "POST path contentType
        // hexBody"; any other line is ignored.
        if (parts.value(0) == "PORT") {
            port_ = quint16(parts.value(1).toUInt());
        } else if (parts.value(0) == "SENT" && parts.size() == 3) {
            // insert replaces an earlier count for the same path, so the latest report wins.
            sent_.insert(QString::fromUtf8(parts.at(1)), parts.at(2).toLongLong());
        } else if (parts.value(0) == "POST" && parts.size() >= 3) {
            // With only path and type present, value(3) is empty, so the post is kept with an
            // empty body.
            posts_.append(Post{QString::fromUtf8(parts.at(1)), parts.at(2), QByteArray::fromHex(parts.value(3))});
        }
    }
}

std::optional<HttpPeer::Post> HttpPeer::nextPost(int timeoutMs)
{
    // The event loop runs while waiting, so readOutput can add posts; they are handed out oldest
    // first.
    if (!QTest::qWaitFor([this] { return !posts_.isEmpty(); }, timeoutMs))
        return std::nullopt;
    return posts_.takeFirst();
}

std::optional<qint64> HttpPeer::bytesSent(const QString& path, int timeoutMs)
{
    // The entry is not removed, so asking again for the same path returns at once.
    if (!QTest::qWaitFor([&] { return sent_.contains(path); }, timeoutMs))
        return std::nullopt;
    return sent_.value(path);
}

int HttpPeer::postsSoFar()
{
    // Fifty milliseconds of event processing let output already written by the server be read
    // before counting.
    QTest::qWait(50);
    return int(posts_.size());
}

SmtpPeer::SmtpPeer(double delaySeconds)
{
    // The port is picked before the start because aiosmtpd is told its listen address on the
    // command line.
    port_ = freePort();
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { readOutput(); });
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // PYTHONPATH makes the smtp_sink module importable for -c, and unbuffered output sends each
    // printed line through at once rather than at exit.
    env.insert(QStringLiteral("PYTHONPATH"), testFolder());
    env.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    process_.setProcessEnvironment(env);
    process_.start(kPython, {QStringLiteral("-m"), QStringLiteral("aiosmtpd"), QStringLiteral("-n"),
                             QStringLiteral("-l"), QStringLiteral("127.0.0.1:%1").arg(port_), QStringLiteral("-c"),
                             QStringLiteral("smtp_sink.Sink"), QString::number(delaySeconds)});
    // Ready once it takes connections.
    running_ = QTest::qWaitFor(
        [this] {
            // A dead process ends the wait early instead of probing for the full ten seconds.
            if (process_.state() == QProcess::NotRunning)
                return true;
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port_);
            // Each probe tries for up to 100 ms; success means the server accepts connections.
            return probe.waitForConnected(100);
        },
        10000);
    // An early stop caused by the process ending must not count as ready, so the state is checked
    // again.
    running_ = running_ && process_.state() == QProcess::Running;
}

SmtpPeer::~SmtpPeer()
{
    // Asked to terminate first, killed if it has not ended within two seconds.
    process_.terminate();
    if (!process_.waitForFinished(2000))
        process_.kill();
    process_.waitForFinished(2000);
}

void SmtpPeer::readOutput()
{
    pending_ += process_.readAllStandardOutput();
    qsizetype end;
    while ((end = pending_.indexOf('\n')) >= 0) {
        const QByteArray line = pending_.left(end);
        pending_.remove(0, end + 1);
        // Each message is one JSON line; text that is not a JSON object gives an empty object and
        // is skipped.
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (o.isEmpty())
            continue;
        Message m;
        m.from = o.value(QStringLiteral("from")).toString();
        for (const auto& to : o.value(QStringLiteral("to")).toArray())
            m.to.append(to.toString());
        // The message bytes come base64-encoded inside the JSON and are restored exactly.
        m.data = QByteArray::fromBase64(o.value(QStringLiteral("data")).toString().toLatin1());
        messages_.append(m);
    }
}

std::optional<SmtpPeer::Message> SmtpPeer::nextMessage(int timeoutMs)
{
    if (!QTest::qWaitFor([this] { return !messages_.isEmpty(); }, timeoutMs))
        return std::nullopt;
    return messages_.takeFirst();
}

QString headerOf(const QByteArray& message, const QByteArray& name)
{
    // The headers end at the first blank line.
    const qsizetype headerEnd = message.indexOf("\r\n\r\n");
    QByteArray headers = message.left(headerEnd);
    // Unfolds continuation lines, which start with a space or tab, so a folded header reads as one
    // line.
    headers.replace("\r\n ", " ").replace("\r\n\t", " ");
    // Split on LF only; trimmed() then drops the CR left at each line end.
    for (const QByteArray& line : headers.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        const qsizetype colon = trimmed.indexOf(':');
        // The name comparison ignores case, and the first matching header wins; a line starting
        // with a colon never matches.
        if (colon > 0 && trimmed.left(colon).toLower() == name.toLower())
            return decodeEncodedWords(QString::fromUtf8(trimmed.mid(colon + 1).trimmed()));
    }
    return {};
}

QString bodyOf(const QByteArray& message)
{
    const qsizetype headerEnd = message.indexOf("\r\n\r\n");
    // Adding 4 skips the CR LF CR LF of the blank line.
    const QByteArray body = message.mid(headerEnd + 4);
    if (headerOf(message, "Content-Transfer-Encoding").compare(QStringLiteral("base64"), Qt::CaseInsensitive) == 0)
        return QString::fromUtf8(QByteArray::fromBase64(QByteArray(body).replace("\r\n", "")));
    return QString::fromUtf8(body);
}

}  // namespace onlinetest
