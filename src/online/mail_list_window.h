#pragma once
// MailList: subscribes the user's e-mail address to the product's mailing list with one form POST.

#include "online/online_window.h"

class HttpTransfer;
class MainWindowLink;
class QLabel;
class QLineEdit;
class QPushButton;

class MailList : public OnlineWindow {
    Q_OBJECT
public:
    // Window heights in twips: as designed (status line out of view) and while sending.
    static constexpr int kDesignHeight = 2220;
    static constexpr int kSendingHeight = 2805;

    MailList(const DataFolder& folder, MainWindowLink* mainWindow, const OnlineAddresses& addresses,
             QWidget* parent = nullptr);

    HttpTransfer* transfer() const { return Inet1; }

protected:
    void abandonTransfer() override;

private:
    void Command1_Click();
    void Inet1_StateChanged(int state);

    HttpTransfer* Inet1;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;
    QLabel* Label5;
    QLabel* Label4;
};
