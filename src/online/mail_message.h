#pragma once
// An e-mail to send and its wire form: RFC 2047 headers for non-ASCII text, a UTF-8 text/plain body.

#include <QByteArray>
#include <QDateTime>
#include <QString>

struct MailMessage {
    QString senderName;
    QString senderAddress;
    QString recipient;
    QString subject;
    QString body;
};

namespace mailmessage {

// Whether a header value must be carried in encoded words: anything outside printable ASCII.
bool needsEncoding(const QString& text);

// The text as RFC 2047 "B" encoded words of UTF-8, each at most 75 characters, folded with CR LF and a space;
// no character is split between words.
QByteArray encodedWords(const QString& text);

// The From header's value: the name (quoted or encoded) and the address in angle brackets.
QByteArray fromHeader(const QString& name, const QString& address);

// The whole message as sent after DATA: headers, a blank line, the body in base64 of UTF-8 with CR LF lines.
QByteArray compose(const MailMessage& message, const QDateTime& date, const QByteArray& messageId);

}  // namespace mailmessage
