#pragma once
// MailList: subscribes the user's e-mail address to the product's mailing list with one form POST.

#include "online/online_addresses.h"

#include <QDialog>

class DataFolder;
class HttpTransfer;
class MainWindowLink;
class QLabel;
class QLineEdit;
class QPushButton;

class MailList : public QDialog {
    Q_OBJECT
public:
    // Window heights in twips: as designed (status line out of view) and while sending.
    static constexpr int kDesignHeight = 2220;
    static constexpr int kSendingHeight = 2805;

    MailList(const DataFolder& folder, MainWindowLink* mainWindow, QWidget* parent = nullptr);
    MailList(const DataFolder& folder, MainWindowLink* mainWindow, const OnlineAddresses& addresses,
             QWidget* parent = nullptr);

    HttpTransfer* transfer() const { return Inet1; }
    int windowHeightTwips() const;

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Command1_Click();
    void Inet1_StateChanged(int state);
    void connectionMessageAndClose();

    MainWindowLink* mainWindow_;
    OnlineAddresses addresses_;
    HttpTransfer* Inet1;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;
    QLabel* Label5;
    QLabel* Label4;
    bool centred_ = false;
};
