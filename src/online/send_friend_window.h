#pragma once
// SendFrd: asks the product's web server to e-mail an invitation to a friend, in the user's name.

#include "online/online_window.h"

class HttpTransfer;
class MainWindowLink;
class QLabel;
class QLineEdit;
class QPushButton;

class SendFrd : public OnlineWindow {
    Q_OBJECT
public:
    // Window heights in twips: as designed (status line out of view) and while sending.
    static constexpr int kDesignHeight = 2295;
    static constexpr int kSendingHeight = 2730;

    SendFrd(const DataFolder& folder, MainWindowLink* mainWindow, const OnlineAddresses& addresses,
            QWidget* parent = nullptr);

    HttpTransfer* transfer() const { return Inet1; }
    // The invitation's template (the hidden Text2): "*_*" stands for the sender's name.
    QString Text2() const { return text2_; }

protected:
    void abandonTransfer() override;

private:
    void Command1_Click();
    void Command2_Click();
    void Inet1_StateChanged(int state);

    QString text2_;
    HttpTransfer* Inet1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Text4;
    QLineEdit* Text3;
    QLineEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QLabel* Label5;
    QLabel* Label4;
};
