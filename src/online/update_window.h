#pragma once
// update1: the update check window; fetches the version file and says whether a newer edition exists.

#include <chrono>
#include "online/online_window.h"
#include "online/version_check.h"

class Command;
class HttpTransfer;
class MainWindowLink;
class QLabel;
class QPlainTextEdit;
struct TransferResult;

class update1 : public OnlineWindow {
    Q_OBJECT
public:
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
    void abandonTransfer() override;

private:
    void Command1_Click();
    void onFetched(const TransferResult& result);
    QByteArray throughWorkFile(const QByteArray& bytes);

    HttpTransfer* Inet1;
    QPlainTextEdit* Text8;
    Command* Command1;
    QLabel* Label1;
    QLabel* Image1;
};
