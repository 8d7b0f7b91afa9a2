/*
 * Runs one libcurl SMTP send per call on its own std::thread. send() checks the addresses, joins
 * the previous worker, fills a Job with the envelope, the composed message and the timeouts, and
 * starts run(). The Job is shared by the worker, curl's callbacks (through its raw pointer) and
 * job_, which abort() uses to set the flag that the progress callback polls. Curl's verbose output
 * and upload progress become Debug, StateChange and Data signals, each posted to the mailer's
 * thread. run() ends with EndSend, which also clears busy_ on that thread.
 */
#include "online/smtp_mailer.h"

#include "online/smtp_events.h"

#include <curl/curl.h>
#include <QDateTime>
#include <QMetaObject>
#include <QUuid>
#include <algorithm>
#include <mutex>

struct SmtpMailer::Job {
    SmtpMailer* owner = nullptr;
    QString server;
    QByteArray from;
    QByteArray to;
    QByteArray payload;
    // The number of payload bytes handed to curl so far.
    qsizetype sent = 0;
    long connectTimeoutMs = 0;
    long totalTimeoutMs = 0;
    std::atomic<bool> aborted{false};
    // Starting at -1 makes sure the first percentage is always posted.
    int lastPercent = -1;
    SmtpEventMapper mapper;
    // Indexed by int(Source): 0 for Info, 1 for FromServer, 2 for ToServer.
    QString pendingLine[3];  // debug text split across callbacks, by source

    // Every event goes to the owner's thread as a queued call; the owner joins this thread before it dies.
    template <typename F>
    void post(F&& f)
    {
        QMetaObject::invokeMethod(owner, std::forward<F>(f), Qt::QueuedConnection);
    }

    void report(SmtpEventMapper::Source source, const QString& line)
    {
        // Blank lines give neither a debug text nor a state.
        if (line.trimmed().isEmpty())
            return;
        const SmtpEventMapper::Event e = mapper.map(source, line);
        // The lambdas copy the owner pointer and the values, because they run later on the owner's
        // thread, not on the worker.
        SmtpMailer* o = owner;
        if (!e.debug.isEmpty()) {
            const QString text = e.debug;
            post([o, text] { emit o->Debug(text); });
        }
        if (e.state) {
            const int state = int(*e.state);
            post([o, state] { emit o->StateChange(state); });
        }
    }
};

namespace {

void initialiseCurlOnce()
{
    static std::once_flag once;
    // call_once runs the global setup once, even when mailers are built on several threads.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t readPayload(char* buffer, size_t size, size_t count, void* user)
{
    auto* job = static_cast<SmtpMailer::Job*>(user);
    // Curl offers size*count bytes, and each call continues where the last one stopped. A
    // 10000-byte payload read with 4096 bytes of room gives 4096, 4096 and 1808, and then a 0 that
    // ends the upload.
    const qsizetype room = qsizetype(size * count);
    const qsizetype left = job->payload.size() - job->sent;
    const qsizetype n = qMin(room, left);
    if (n > 0) {
        memcpy(buffer, job->payload.constData() + job->sent, size_t(n));
        job->sent += n;
    }
    return size_t(n);
}

int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    auto* job = static_cast<SmtpMailer::Job*>(user);
    SmtpEventMapper::Source source;
    switch (type) {
        case CURLINFO_TEXT:
            source = SmtpEventMapper::Source::Info;
            break;
        case CURLINFO_HEADER_IN:
            source = SmtpEventMapper::Source::FromServer;
            break;
        case CURLINFO_HEADER_OUT:
            source = SmtpEventMapper::Source::ToServer;
            break;
        default:
            return 0;  // message data and TLS records are not shown
    }
    QString& pending = job->pendingLine[int(source)];
    // Curl may hand over part of a line, or several lines, in one call. The text collects per
    // source, and each complete line is reported without its '\n' while the rest waits for more.
    pending += QString::fromUtf8(data, qsizetype(size));
    qsizetype end;
    while ((end = pending.indexOf(u'\n')) >= 0) {
        job->report(source, pending.left(end));
        pending.remove(0, end + 1);
    }
    return 0;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t uploadTotal, curl_off_t uploaded)
{
    auto* job = static_cast<SmtpMailer::Job*>(user);
    if (job->aborted.load())
        return 1;  // curl ends the transfer with CURLE_ABORTED_BY_CALLBACK
    if (uploadTotal > 0) {
        // For example, 3000 of 12000 bytes gives 25. The clamp keeps the value within 0 to 100,
        // and a Data event is posted only when the percentage changes.
        const int percent = int(std::clamp<curl_off_t>(uploaded * 100 / uploadTotal, 0, 100));
        if (percent != job->lastPercent) {
            job->lastPercent = percent;
            SmtpMailer* o = job->owner;
            job->post([o, percent] { emit o->Data(percent); });
        }
    }
    return 0;
}

}  // namespace

SmtpMailer::SmtpMailer(QObject* parent) : QObject(parent)
{
    // Called before any worker can reach curl_easy_init.
    initialiseCurlOnce();
}

SmtpMailer::~SmtpMailer()
{
    // Aborting first makes the worker's transfer stop at its next progress callback instead of
    // running on to its timeout.
    abort();
    joinWorker();
}

bool SmtpMailer::isEnvelopeAddress(const QString& address)
{
    if (address.isEmpty())
        return false;
    for (const QChar c : address) {
        // Rejects spaces, control characters, anything beyond printable ASCII, and angle brackets,
        // since the address is wrapped in <> later. "a b@x" fails, for example.
        if (c.unicode() <= 0x20 || c.unicode() > 0x7E || c == u'<' || c == u'>')
            return false;
    }
    return true;
}

bool SmtpMailer::send(const MailMessage& message)
{
    // busy_ is checked first. A false return emits no BeginSend.
    if (busy_ || !isEnvelopeAddress(message.senderAddress) || !isEnvelopeAddress(message.recipient))
        return false;
    joinWorker();  // the previous send's thread has posted its last event already
    busy_ = true;

    auto job = std::make_shared<Job>();
    job->owner = this;
    job->server = server_;
    job->from = '<' + message.senderAddress.toLatin1() + '>';
    job->to = '<' + message.recipient.toLatin1() + '>';
    // The text after the last '@', or the whole address when it has none.
    const QByteArray domain = message.senderAddress.section(u'@', -1).toLatin1();
    const QByteArray messageId = QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@' + domain;
    job->payload = mailmessage::compose(message, QDateTime::currentDateTime(), messageId);
    job->connectTimeoutMs = long(connectTimeout_.count());
    job->totalTimeoutMs = long(totalTimeout_.count());
    // Kept so that abort() reaches this send. The thread holds its own shared_ptr copy, so the Job
    // lives until run() returns.
    job_ = job;

    emit BeginSend();
    worker_ = std::thread([this, job] { run(job); });
    return true;
}

void SmtpMailer::abort()
{
    if (job_)
        job_->aborted.store(true);
}

void SmtpMailer::joinWorker()
{
    if (worker_.joinable())
        worker_.join();
}

void SmtpMailer::run(std::shared_ptr<Job> job)
{
    SmtpMailer* o = this;
    // LookingUp is posted before curl starts; the later states come from curl's lines.
    job->post([o] { emit o->StateChange(int(SmtpState::LookingUp)); });

    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURLcode code = CURLE_FAILED_INIT;
    bool connected = false;
    // If curl_easy_init fails, the code stays CURLE_FAILED_INIT, EndSend reports it, and no
    // Disconnected is posted.
    if (CURL* curl = curl_easy_init()) {
        const QByteArray url = job->server.toUtf8();
        curl_slist* recipients = curl_slist_append(nullptr, job->to.constData());
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
        curl_easy_setopt(curl, CURLOPT_MAIL_FROM, job->from.constData());
        curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(job->payload.size()));
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, readPayload);
        curl_easy_setopt(curl, CURLOPT_READDATA, job.get());
        // Verbose mode is what makes curl call onDebug, which produces every state except
        // LookingUp and Disconnected.
        curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, onDebug);
        curl_easy_setopt(curl, CURLOPT_DEBUGDATA, job.get());
        // Progress must be on for onProgress to run, and abort() depends on it.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, job.get());
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
        // On a worker thread, curl is told not to use signals for its timeouts.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, job->connectTimeoutMs);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, job->totalTimeoutMs);
        // Close the connection within the send, so the QUIT exchange is reported with it.
        curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
        code = curl_easy_perform(curl);
        curl_off_t connectMicros = 0;
        // A connect time above zero shows that a connection was made; only then is Disconnected
        // posted.
        connected = curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connectMicros) == CURLE_OK && connectMicros > 0;
        curl_easy_cleanup(curl);
        // The recipient list is freed only after cleanup, because curl refers to it until then.
        curl_slist_free_all(recipients);
    }
    // Any text left without a final line end is reported now, in source order.
    for (int source = 0; source < 3; ++source) {
        if (!job->pendingLine[source].isEmpty())
            job->report(SmtpEventMapper::Source(source), job->pendingLine[source]);
    }
    if (connected)
        job->post([o] { emit o->StateChange(int(SmtpState::Disconnected)); });

    // The code's own short text goes with EndSend; curl's detailed account of the failure comes just before it.
    const int resultCode = int(code);
    QString errorText;
    if (code != CURLE_OK) {
        errorText = QString::fromUtf8(curl_easy_strerror(code));
        const QString detail = QString::fromUtf8(errorBuffer).trimmed();
        if (!detail.isEmpty())
            job->post([o, detail] { emit o->Debug(detail); });
    }
    job->post([o, resultCode, errorText] {
        // busy_ is cleared in the same queued call that emits EndSend, so a slot can call send()
        // again at once. That send's join finds the worker done posting, since this is its last
        // post.
        o->busy_ = false;
        emit o->EndSend(resultCode, errorText);
    });
}
