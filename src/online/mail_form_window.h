#pragma once
// MailForm: writes an e-mail to the author and sends it over SMTP, following the mailer in a status line.

#include "online/mail_form_logic.h"
#include "online/online_window.h"

class MainWindowLink;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SmtpMailer;

class MailForm : public OnlineWindow {
    Q_OBJECT
public:
    // Window heights in twips: as designed and after a cancel (status area out of view), and while sending.
    static constexpr int kDesignHeight = 6255;
    static constexpr int kSendingHeight = 7095;

    MailForm(const DataFolder& folder, MainWindowLink* mainWindow, const OnlineAddresses& addresses,
             QWidget* parent = nullptr);
    ~MailForm() override;

    SmtpMailer* Runtime1() const { return runtime1_; }

protected:
    void abandonTransfer() override;

private:
    void Command1_Click();
    void Command2_Click();
    void setFieldsEnabled(bool on);
    void showStatus();
    void fitStatusLine();

    void Runtime1_BeginSend();
    void Runtime1_Debug(const QString& description);
    void Runtime1_StateChange(int newState);
    void Runtime1_Data(int percent);
    void Runtime1_EndSend(int resultCode, const QString& errorText);

    MailStatusLine status_;
    SmtpMailer* runtime1_;

    QPlainTextEdit* Text5;
    QLabel* Label1;
    QLineEdit* Text2;
    QLabel* Label2;
    QLineEdit* txtFrom;
    QLabel* Label4;
    QLineEdit* txtSubject;
    QLabel* Label3;
    QPlainTextEdit* txtBody;
    QPushButton* Command1;
    QPushButton* Command2;
    QLabel* Label6;
    QLabel* Label5;
    QLabel* lblReady;
};
