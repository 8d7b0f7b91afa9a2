#pragma once
// Our mailer: sends one message at a time through libcurl's SMTP on a worker thread (STARTTLS when the
// server offers it) and reports what curl does as five events, delivered on the thread that owns it.

#include "online/mail_message.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

class SmtpMailer : public QObject {
    Q_OBJECT
public:
    explicit SmtpMailer(QObject* parent = nullptr);
    // Stops a send under way and waits for its thread (at most about a second).
    ~SmtpMailer() override;

    // The mail server as libcurl takes it, e.g. "smtp://mail.example:587".
    void setServer(const QString& smtpUrl) { server_ = smtpUrl; }
    void setConnectTimeout(std::chrono::milliseconds t) { connectTimeout_ = t; }
    void setTotalTimeout(std::chrono::milliseconds t) { totalTimeout_ = t; }

    bool isBusy() const { return busy_; }

    // Starts sending; false at once (and no event) while a send is under way or when an address holds
    // characters no address may hold.
    bool send(const MailMessage& message);
    // Stops the send under way; its EndSend reports the abort.
    void abort();

    // Whether an address can stand in an SMTP envelope as it is.
    static bool isEnvelopeAddress(const QString& address);

    struct Job;  // what the worker thread and curl's callbacks share

signals:
    void BeginSend();
    void Debug(const QString& description);
    void StateChange(int newState);
    void Data(int percent);
    // 0 when sent; otherwise libcurl's result code and its text for it.
    void EndSend(int resultCode, const QString& errorText);

private:
    void run(std::shared_ptr<Job> job);
    void joinWorker();

    QString server_;
    std::chrono::milliseconds connectTimeout_{15000};
    std::chrono::milliseconds totalTimeout_{60000};
    bool busy_ = false;
    std::shared_ptr<Job> job_;
    std::thread worker_;
};
