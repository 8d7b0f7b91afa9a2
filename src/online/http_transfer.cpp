#include "online/http_transfer.h"

#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

HttpTransfer::HttpTransfer(QObject* parent)
    : QObject(parent), network_(new QNetworkAccessManager(this)), deadline_(new QTimer(this))
{
    deadline_->setSingleShot(true);
    connect(deadline_, &QTimer::timeout, this, &HttpTransfer::onTimeout);
}

HttpTransfer::~HttpTransfer()
{
    abandon();
}

bool HttpTransfer::get(const QUrl& url)
{
    return start(Method::Get, url, {});
}

bool HttpTransfer::postForm(const QUrl& url, const QByteArray& body)
{
    return start(Method::Post, url, body);
}

bool HttpTransfer::start(Method method, const QUrl& url, const QByteArray& body)
{
    if (busy_)
        return false;
    busy_ = true;
    method_ = method;
    url_ = url;
    requestBody_ = body;
    received_.clear();
    reached_ = 0;
    abortReason_.clear();
    deadline_->start(timeout_);

    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https")) {
        // Reported from the event loop, like every other failure, so callers never see it inside start().
        QMetaObject::invokeMethod(
            this, [this] { fail(QStringLiteral("invalid address")); }, Qt::QueuedConnection);
        return true;
    }
    reach(TransferState::ResolvingHost);
    lookupId_ = QHostInfo::lookupHost(url.host(), this, [this](const QHostInfo& info) {
        lookupId_ = -1;
        onHostLookedUp(info.error() == QHostInfo::NoError && !info.addresses().isEmpty(), info.errorString());
    });
    return true;
}

void HttpTransfer::onHostLookedUp(bool found, const QString& error)
{
    if (!busy_)
        return;
    if (!found) {
        fail(QStringLiteral("host not found: ") + error);
        return;
    }
    reach(TransferState::HostResolved);
    sendRequest();
}

void HttpTransfer::sendRequest()
{
    QNetworkRequest request(url_);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (method_ == Method::Post) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        reply_ = network_->post(request, requestBody_);
    } else {
        reply_ = network_->get(request);
    }
    QNetworkReply* reply = reply_;
    // Without a limit Qt's network thread reads a reply with no length (chunked) into memory as fast as it
    // comes, ahead of readyRead; limited, it stops reading the socket until onReadyRead has drained it.
    if (maxBodySize_ > 0)
        reply->setReadBufferSize(maxBodySize_ + 1);

    // Qt tells when the socket starts connecting and when the request is on its way; a plain-http
    // connection's completion shows only as the first request bytes written, an https one's as the
    // finished handshake.
    connect(reply, &QNetworkReply::socketStartedConnecting, this, [this] { reach(TransferState::Connecting); });
    connect(reply, &QNetworkReply::encrypted, this, [this] { reach(TransferState::Connected); });
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64) {
        if (sent > 0) {
            reach(TransferState::Connected);
            reach(TransferState::SendingRequest);
        }
    });
    connect(reply, &QNetworkReply::requestSent, this, [this] {
        reach(TransferState::Connected);
        reach(TransferState::SendingRequest);
        reach(TransferState::RequestSent);
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] { reach(TransferState::ReceivingResponse); });
    connect(reply, &QNetworkReply::readyRead, this, &HttpTransfer::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &HttpTransfer::onReplyFinished);
}

void HttpTransfer::onReadyRead()
{
    if (!reply_)
        return;
    reach(TransferState::ReceivingResponse);
    received_ += reply_->readAll();
    if (maxBodySize_ > 0 && received_.size() > maxBodySize_) {
        abortReason_ = QStringLiteral("reply larger than %1 bytes").arg(maxBodySize_);
        reply_->abort();
    }
}

void HttpTransfer::onReplyFinished()
{
    QNetworkReply* reply = reply_;
    if (!reply)
        return;
    reply_ = nullptr;
    reply->deleteLater();
    if (abortReason_.isEmpty() && reply->error() == QNetworkReply::NoError) {
        received_ += reply->readAll();
        if (maxBodySize_ > 0 && received_.size() > maxBodySize_)
            abortReason_ = QStringLiteral("reply larger than %1 bytes").arg(maxBodySize_);
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);

    if (!abortReason_.isEmpty()) {
        fail(abortReason_);
        return;
    }
    // An HTTP error status still brings a whole reply. A transport error (the connection cut mid-body, a
    // broken reply) fails the transfer even after a status line came: what arrived is not the whole reply.
    const int error = int(reply->error());
    const bool transportFailed = (error > 0 && error < 200) || reply->error() == QNetworkReply::ProtocolFailure;
    if (!status.isValid() || transportFailed) {
        fail(reply->errorString());
        return;
    }
    TransferResult result;
    result.replied = true;
    result.httpStatus = status.toInt();
    result.body = received_;
    if (!result.succeeded())
        result.errorText = QStringLiteral("HTTP status %1").arg(result.httpStatus);
    reach(TransferState::ResponseReceived);
    finish(result);
}

void HttpTransfer::onTimeout()
{
    if (!busy_)
        return;
    abortReason_ = QStringLiteral("no reply within %1 ms").arg(timeout_.count());
    if (reply_) {
        reply_->abort();  // finishes the reply, which reports the reason
        return;
    }
    if (lookupId_ != -1) {
        QHostInfo::abortHostLookup(lookupId_);
        lookupId_ = -1;
    }
    fail(abortReason_);
}

void HttpTransfer::reach(TransferState state)
{
    const int n = int(state);
    if (n <= reached_)
        return;
    reached_ = n;
    emit stateChanged(n);
}

void HttpTransfer::fail(const QString& error)
{
    if (!busy_)
        return;
    TransferResult result;
    result.errorText = error;
    finish(result);
}

void HttpTransfer::finish(TransferResult result)
{
    deadline_->stop();
    busy_ = false;
    reach(result.succeeded() ? TransferState::ResponseCompleted : TransferState::Error);
    emit finished(result);
}

void HttpTransfer::abandon()
{
    if (!busy_)
        return;
    busy_ = false;
    deadline_->stop();
    if (lookupId_ != -1) {
        QHostInfo::abortHostLookup(lookupId_);
        lookupId_ = -1;
    }
    if (QNetworkReply* reply = reply_) {
        reply_ = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}
