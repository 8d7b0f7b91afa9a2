#pragma once
// Our HTTP transfer layer: one asynchronous GET or form POST at a time, with a time-out and a size cap,
// reporting the steps of the transfer as they really happen.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// The steps of a transfer, numbered as the windows' status tables number them.
enum class TransferState {
    ResolvingHost = 1,
    HostResolved = 2,
    Connecting = 3,
    Connected = 4,
    SendingRequest = 5,
    RequestSent = 6,
    ReceivingResponse = 7,
    ResponseReceived = 8,
    Disconnecting = 9,
    Disconnected = 10,
    Error = 11,
    ResponseCompleted = 12,
};

struct TransferResult {
    bool replied = false;  // a whole reply came back, whatever its status
    int httpStatus = 0;
    QByteArray body;
    QString errorText;  // why the transfer failed, in a few English words (for diagnostics)

    bool succeeded() const { return replied && httpStatus >= 200 && httpStatus < 300; }
};

class HttpTransfer : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{15000};
    // The form scripts answer with a line or two that nobody reads; a longer reply is no answer of theirs.
    static constexpr qint64 kMaxFormReplyBytes = 64 * 1024;

    explicit HttpTransfer(QObject* parent = nullptr);
    ~HttpTransfer() override;

    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
    // Replies longer than this fail; 0 takes any size.
    void setMaxBodySize(qint64 bytes) { maxBodySize_ = bytes; }

    bool isBusy() const { return busy_; }

    // Start a transfer; false (and nothing emitted) while another one is under way.
    bool get(const QUrl& url);
    bool postForm(const QUrl& url, const QByteArray& body);

    // Abandons the transfer under way without reporting it.
    void abandon();

signals:
    // A TransferState, each at most once per transfer, in increasing order; the last is Error or
    // ResponseCompleted (a 2xx reply).
    void stateChanged(int state);
    void finished(const TransferResult& result);

private:
    enum class Method { Get, Post };

    bool start(Method method, const QUrl& url, const QByteArray& body);
    void onHostLookedUp(bool found, const QString& error);
    void sendRequest();
    void onReadyRead();
    void onReplyFinished();
    void onTimeout();
    void reach(TransferState state);
    void fail(const QString& error);
    void finish(TransferResult result);

    QNetworkAccessManager* network_;
    QTimer* deadline_;
    std::chrono::milliseconds timeout_ = kDefaultTimeout;
    qint64 maxBodySize_ = 0;

    bool busy_ = false;
    Method method_ = Method::Get;
    QUrl url_;
    QByteArray requestBody_;
    int lookupId_ = -1;
    QPointer<QNetworkReply> reply_;
    QByteArray received_;
    int reached_ = 0;
    QString abortReason_;
};
