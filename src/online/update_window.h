#pragma once
// update1: the update check window; fetches the version file and says whether a newer edition exists.

#include "core/data_folder.h"
#include "online/online_addresses.h"
#include "online/version_check.h"

#include <QDialog>
#include <chrono>

class Command;
class HttpTransfer;
class MainWindowLink;
class QLabel;
class QPlainTextEdit;
struct TransferResult;

class update1 : public QDialog {
    Q_OBJECT
public:
    update1(const DataFolder& folder, MainWindowLink* mainWindow, QWidget* parent = nullptr);
    update1(const DataFolder& folder, MainWindowLink* mainWindow, const OnlineAddresses& addresses,
            QWidget* parent = nullptr);

    void setTransferTimeout(std::chrono::milliseconds timeout);

    // Starts the check; the outcome follows when the version file has come (or failed to).
    void CheckForUpdate();
    // Rewrites Text8's line ends as CR LF.
    void FixLineEnds();

signals:
    // After each check, once its message (if any) has been answered.
    void checkEnded(versioncheck::Outcome outcome);

protected:
    void showEvent(QShowEvent* event) override;

public slots:
    void done(int result) override;

private:
    void Command1_Click();
    void onFetched(const TransferResult& result);
    QByteArray throughWorkFile(const QByteArray& bytes);

    DataFolder folder_;
    MainWindowLink* mainWindow_;
    OnlineAddresses addresses_;
    HttpTransfer* Inet1;
    QPlainTextEdit* Text8;
    Command* Command1;
    QLabel* Label1;
    QLabel* Image1;
    bool centred_ = false;
};
