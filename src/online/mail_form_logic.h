#pragma once
// The message window's logic apart from its widgets: the checks before sending, the message itself, and
// the status line written from the mailer's events.

#include "online/mail_message.h"

#include <QLocale>
#include <QString>
#include <optional>

struct FormProblem {
    QString title;
    QString text;
};

namespace mailform {

// Why the fields can't be sent, or nothing when they can.
std::optional<FormProblem> validate(const QString& name, const QString& address, const QString& subject,
                                    const QString& body);

// Whether the text looks like an e-mail address: local@domain.tld in printable ASCII.
bool looksLikeEmailAddress(const QString& address);

// The message to the author; the body ends in "^_^".
MailMessage messageFor(const QString& name, const QString& address, const QString& subject, const QString& body,
                       const QString& authorAddress);

// "Data (", the locale's percentage, ")", then n "#" and 40 - n "=", n being 40 x percent / 100 rounded
// half to even (kept within 0..40).
QString progressText(double percent, const QLocale& locale);

inline constexpr char kReady[] = "Ready";

}  // namespace mailform

// The status line `lblReady` as the mailer's events change it; remembers the host of the last attempt.
class MailStatusLine {
public:
    explicit MailStatusLine(const QLocale& locale = QLocale()) : locale_(locale) {}

    QString text() const { return text_; }
    QString host() const { return host_; }
    // Whether the line tells a failed send (Arabic, read right to left) rather than the mailer's progress.
    bool failed() const { return failed_; }

    void onBeginSend();
    void onDebug(const QString& description);
    void onStateChange(int newState);
    void onData(double percent);
    void onFailure(const QString& errorText);

private:
    QLocale locale_;
    QString text_ = QString::fromLatin1(mailform::kReady);
    QString host_;
    bool failed_ = false;
};
