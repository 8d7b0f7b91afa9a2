/*
 * Builds the url-encoded bodies that the subscription and send-to-a-friend forms post, and the
 * invitation text they carry. encodeValue turns each value into code-page bytes and escapes them.
 * subscriptionBody and invitationBody trim the values and join them as fields, and invitationBody
 * fills the template from invitationTemplate with the sender's name through invitationFor.
 */
#include "online/form_requests.h"

#include "core/text_codec.h"

#include <QCoreApplication>
#include <QStringList>

namespace formrequests {

namespace {

QString withoutTrailingSpaces(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QString withoutTrailingSlashes(QString text)
{
    while (text.endsWith(u'/'))
        text.chop(1);
    return text;
}

}  // namespace

QByteArray encodeValue(const QString& value)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    for (const char ch : textcodec::encode(value)) {
        // Cast to unsigned so bytes from 0x80 up compare and index hex[] as 128 to 255 rather than
        // as negatives.
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += char(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // The high nibble, then the low one: '&' (0x26) gives "%26", and a byte 0xE1 gives
            // "%E1".
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

QByteArray subscriptionBody(const QString& address)
{
    return "email=" + encodeValue(withoutTrailingSpaces(address));
}

QString invitationTemplate(const QString& siteUrl, const QString& site2Url)
{
    const QStringList lines = {
        QCoreApplication::translate("Invitation", "السلام عليكم ورحمة الله وبركاته"),
        QString(),
        QCoreApplication::translate("Invitation",
                                    "أحببت أن ارسل لك رسالة عن برنامج Qorvel  - ( الاصدار  الرابع ) حيث اني قمت بتنزيل "
                                    "البرنامج واعجبني واحببت ان افيدكم منه"),
        QCoreApplication::translate(
            "Invitation",
            "البرنامج يقوم باظهار نافذة فيها اذكار وادعية من القرآن والسنة كل فترة معينة من قبلك "
            "بطريقة سلسة وجميلة"),
        QCoreApplication::translate("Invitation", "وللمزيد عن البرنامج هذا هو موقع البرنامج : "),
        siteUrl,
        QCoreApplication::translate("Invitation", "أو عبر الموقع الآخر للبرنامج : "),
        withoutTrailingSlashes(site2Url) + QStringLiteral("/pro/qorvel/qorvel.htm"),
        QString(),
        QCoreApplication::translate("Invitation", "تحياتي"),
        QStringLiteral("*_*"),
    };
    // join puts CR LF only between lines; this append adds the one after the last.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString invitationFor(const QString& invitationTemplate, const QString& name)
{
    QString text = invitationTemplate;
    // replace changes the local copy and returns it, so the template the caller passed stays
    // unchanged.
    return text.replace(QStringLiteral("*_*"), name);
}

QByteArray invitationBody(const QString& friendAddress, const QString& name, const QString& ownAddress,
                          const QString& invitationTemplate)
{
    const QString sender = withoutTrailingSpaces(name + u'<' + ownAddress + u'>');
    // Each value is encoded on its own, so an '&' or '=' in the name reaches the server as %26 or
    // %3D and can't start a new field.
    return "your_email=" + encodeValue(friendAddress) +
           "&body=" + encodeValue(invitationFor(invitationTemplate, name)) + "&email=" + encodeValue(sender);
}

}  // namespace formrequests
