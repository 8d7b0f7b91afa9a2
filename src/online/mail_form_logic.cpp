/*
 * Turns the message window's fields into a checked MailMessage and keeps the status line's text in
 * step with the mailer's events. validate runs its checks in a fixed order and returns the first
 * problem it finds; messageFor builds the message from the same fields once they pass.
 * MailStatusLine holds the current text, the host of the last attempt and whether the text reports
 * a failure. Each handler replaces the whole text, so the latest event wins.
 */
#include "online/mail_form_logic.h"

#include "core/plain_text.h"
#include "core/stored_text.h"
#include "core/value_of.h"
#include "online/mail_form_file.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace mailform {

namespace {

bool holdsLineBreak(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

}  // namespace

bool looksLikeEmailAddress(const QString& address)
{
    static const QRegularExpression shape(
        QStringLiteral(R"(^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)"
                       R"((?:\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)+$)"));
    return shape.match(address).hasMatch();
}

std::optional<FormProblem> validate(const QString& name, const QString& address, const QString& subject,
                                    const QString& body)
{
    const QString error = QCoreApplication::translate("MailFormLogic", "خطأ");
    // The first check that fails decides the message, so an all-blank field is reported before any
    // line break, quote, code page or shape problem.
    if (plaintext::trimSpaces(address).isEmpty() || plaintext::trimSpaces(name).isEmpty() ||
        plaintext::trimSpaces(subject).isEmpty() || plaintext::trimSpaces(body).isEmpty())
        return FormProblem{error, QCoreApplication::translate("MailFormLogic", "يجب إكمال ملء جميع الحقول")};
    if (holdsLineBreak(name) || holdsLineBreak(address) || holdsLineBreak(subject))
        return FormProblem{error, QCoreApplication::translate(
                                      "MailFormLogic", "لا يجوز أن يحوي الاسم أو الإيميل أو الموضوع سطراً جديداً")};
    // Both are kept in mailform.txt.
    if (!mailformfile::fitsTheFile(name) || !mailformfile::fitsTheFile(address))
        return FormProblem{error, mailformfile::doesNotFitMessage()};
    if (!storedtext::fitsCodePage(name) || !storedtext::fitsCodePage(address))
        return FormProblem{
            error, storedtext::notInCodePageMessage(QCoreApplication::translate("MailFormLogic", "الاسم أو الإيميل"))};
    // Leading and trailing spaces pass here because messageFor trims the address the same way
    // again.
    if (!looksLikeEmailAddress(plaintext::trimSpaces(address).toString()))
        return FormProblem{
            error, QCoreApplication::translate("MailFormLogic", "يرجى كتابة عنوان إيميل صحيح، مثل name@example.com")};
    return std::nullopt;
}

MailMessage messageFor(const QString& name, const QString& address, const QString& subject, const QString& body,
                       const QString& authorAddress)
{
    MailMessage m;
    m.senderName = name;
    m.senderAddress = plaintext::trimSpaces(address).toString();
    m.recipient = authorAddress;
    m.subject = subject;
    m.body = body + QStringLiteral("^_^");
    return m;
}

QString progressText(double percent, const QLocale& locale)
{
    // For example, 50 percent gives 20 "#" and 20 "=". 3.75 gives 1.5, which rounds to 2, while
    // 1.25 gives 0.5, which rounds to 0. Values outside 0..100 are clamped, so the bar always
    // stays 40 characters long.
    const long long n = qBound(0LL, roundHalfEven(40.0 * percent / 100.0), 40LL);
    QString percentage = locale.toString(percent, 'f', 2) + locale.percent();
    return QStringLiteral("Data (") + percentage + u')' + QString(n, u'#') + QString(40 - n, u'=');
}

}  // namespace mailform

void MailStatusLine::onBeginSend()
{
    // host_ is kept, so the state texts of a new send still name the last host tried until a new
    // "Trying host: " line arrives.
    text_ = QString::fromLatin1(mailform::kReady);
    failed_ = false;
}

void MailStatusLine::onDebug(const QString& description)
{
    text_ = description;
    failed_ = false;
    static const QString trying = QStringLiteral("Trying host: ");
    // Only debug lines with this prefix change the host; any other description is shown but leaves
    // the host as it was.
    if (description.startsWith(trying))
        host_ = description.mid(trying.size());
}

void MailStatusLine::onStateChange(int newState)
{
    switch (newState) {
        case 1:
            text_ = QStringLiteral("Looking for mail information");
            break;
        case 2:
            text_ = QStringLiteral("Connecting ... ") + host_;
            break;
        case 3:
            text_ = QStringLiteral("Connected ... ") + host_;
            break;
        case 4:
            text_ = QStringLiteral("Opening ... ") + host_;
            break;
        case 5:
            text_ = QStringLiteral("Opened ... ") + host_;
            break;
        case 6:
            text_ = QStringLiteral("Closing ... ") + host_;
            break;
        case 7:
            text_ = QStringLiteral("Closed ... ") + host_;
            break;
        case 8:
            text_ = QStringLiteral("Sending DATA to ") + host_;
            break;
        case 9:
            text_ = QStringLiteral("Disconnecting ... ") + host_;
            break;
        case 10:
            text_ = QStringLiteral("Disconnected ... ") + host_;
            break;
        // Any other state number leaves both the text and the failure flag unchanged.
        default:
            return;
    }
    failed_ = false;
}

void MailStatusLine::onData(double percent)
{
    text_ = mailform::progressText(percent, locale_);
    failed_ = false;
}

void MailStatusLine::onFailure(const QString& errorText)
{
    // The mailer's reason first, on a line of its own, so it never runs into the Arabic text.
    const QString advice = QCoreApplication::translate(
        "MailFormLogic", "تعذر الارسال : يرجى معاودة المحاولة مع التأكد من صحة البيانات والاتصال بالانترنت ");
    const QString reason = errorText.trimmed();
    // An empty or all-blank reason shows the advice alone, with no empty first line.
    text_ = reason.isEmpty() ? advice : reason + u'\n' + advice;
    failed_ = true;
}
