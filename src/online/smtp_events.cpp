/*
 * Reads curl's verbose lines one at a time and picks out those that mark a mailer state. Curl's
 * info texts give the connection stages. Server replies give the greeting and the goodbye, and the
 * client's commands give MAIL FROM, DATA and QUIT. Each line also becomes the debug text, except
 * that "Trying" lines are rewritten and AUTH commands are masked.
 */
#include "online/smtp_events.h"

namespace {

QString withoutEllipsis(QString text)
{
    while (text.endsWith(u'.'))
        text.chop(1);
    return text.trimmed();
}

}  // namespace

SmtpEventMapper::Event SmtpEventMapper::map(Source source, const QString& rawLine)
{
    const QString line = rawLine.trimmed();
    Event event;
    event.debug = line;
    switch (source) {
        case Source::Info:
            // "Trying 192.0.2.1:25..." starts a connection attempt; the window remembers the host from it.
            if (line.startsWith(QStringLiteral("Trying "))) {
                // mid(7) skips the seven characters of "Trying ".
                event.debug = QStringLiteral("Trying host: ") + withoutEllipsis(line.mid(7));
                event.state = SmtpState::Connecting;
            } else if (line.startsWith(QStringLiteral("Connected to "))) {
                event.state = SmtpState::Connected;
            } else if (line.startsWith(QStringLiteral("Closing connection"))) {
                event.state = SmtpState::Disconnecting;
            }
            break;
        case Source::FromServer:
            // Only the first 220 reply counts as the greeting. A later 220, such as the answer to
            // STARTTLS, is debug text only, so a mapper serves a single session.
            if (!greeted_ && line.startsWith(QStringLiteral("220"))) {
                greeted_ = true;
                event.state = SmtpState::Opening;
            } else if (line.startsWith(QStringLiteral("221"))) {
                event.state = SmtpState::Closed;
            }
            break;
        case Source::ToServer: {
            // Commands are compared upper-cased, so "quit" matches too. DATA and QUIT must be the
            // whole line, while MAIL FROM: is a prefix.
            const QString command = line.toUpper();
            if (command.startsWith(QStringLiteral("AUTH "))) {
                event.debug = QStringLiteral("AUTH ***");  // never show credentials
            } else if (command.startsWith(QStringLiteral("MAIL FROM:"))) {
                event.state = SmtpState::Opened;
            } else if (command == QStringLiteral("DATA")) {
                event.state = SmtpState::SendingData;
            } else if (command == QStringLiteral("QUIT")) {
                event.state = SmtpState::Closing;
            }
            break;
        }
    }
    return event;
}
