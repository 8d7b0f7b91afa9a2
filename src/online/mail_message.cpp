/*
 * Builds the bytes of an e-mail as sent after DATA: printable ASCII header text goes as it is,
 * anything else as UTF-8 encoded words, and the body as base64 lines.
 */
#include "online/mail_message.h"

#include "core/plain_text.h"

#include <QLocale>

namespace mailmessage {

namespace {

constexpr int kMaxEncodedChunkBytes = 39;  // 52 base64 characters, 64 with the frame: fits after "Subject: "
constexpr int kBase64LineLength = 76;

QByteArray headerText(const QString& text)
{
    return needsEncoding(text) ? encodedWords(text) : text.toLatin1();
}

}  // namespace

bool needsEncoding(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return true;
    }
    return false;
}

QByteArray encodedWords(const QString& text)
{
    QByteArray out;
    QByteArray chunk;
    auto flush = [&] {
        if (chunk.isEmpty())
            return;
        // Each word after the first starts on a folded line, so an empty text gives empty output.
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    // Whole characters only: a surrogate pair stays together.
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype length = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            length = 2;
        const QByteArray bytes = text.mid(i, length).toUtf8();
        // For example, two-byte letters fill a chunk at 19 letters (38 bytes), since a 20th would
        // make 40. A four-byte surrogate pair starts a new chunk whenever it would pass 39 bytes.
        if (chunk.size() + bytes.size() > kMaxEncodedChunkBytes)
            flush();
        chunk += bytes;
        i += length - 1;
    }
    flush();
    return out;
}

QByteArray fromHeader(const QString& name, const QString& address)
{
    QByteArray shownName;
    if (name.isEmpty()) {
        shownName.clear();
    } else if (needsEncoding(name)) {
        shownName = encodedWords(name) + ' ';
    } else {
        QByteArray quoted = name.toLatin1();
        // Backslashes are doubled before quotes are escaped, so the backslashes added for quotes
        // are not doubled again: a"b becomes "a\"b".
        quoted.replace('\\', "\\\\").replace('"', "\\\"");
        shownName = '"' + quoted + "\" ";
    }
    return shownName + '<' + address.toLatin1() + '>';
}

QByteArray compose(const MailMessage& message, const QDateTime& date, const QByteArray& messageId)
{
    QByteArray out;
    // The C locale keeps the day and month names in English whatever the user's locale.
    out += "Date: " + QLocale::c().toString(date, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")).toLatin1();
    // For example, an offset of 10800 seconds is 180 minutes and prints +0300; -16200 seconds is
    // -270 minutes and prints -0430.
    const int offsetMinutes = date.offsetFromUtc() / 60;
    out += QStringLiteral("%1%2%3")
               .arg(QLatin1Char(offsetMinutes < 0 ? '-' : '+'))
               .arg(qAbs(offsetMinutes) / 60, 2, 10, QLatin1Char('0'))
               .arg(qAbs(offsetMinutes) % 60, 2, 10, QLatin1Char('0'))
               .toLatin1();
    out += "\r\n";
    out += "From: " + fromHeader(message.senderName, message.senderAddress) + "\r\n";
    out += "To: <" + message.recipient.toLatin1() + ">\r\n";
    out += "Subject: " + headerText(message.subject) + "\r\n";
    out += "Message-ID: <" + messageId + ">\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: base64\r\n";
    out += "\r\n";
    // Line ends become CR LF before encoding, and the base64 is cut into 76-character lines; an
    // empty body leaves nothing after the blank line.
    const QByteArray encoded = plaintext::withCrLf(message.body).toUtf8().toBase64();
    for (qsizetype i = 0; i < encoded.size(); i += kBase64LineLength)
        out += encoded.mid(i, kBase64LineLength) + "\r\n";
    return out;
}

}  // namespace mailmessage
