// The transfer layer and the mailer against real servers on loopback.
#include "loopback_peers.h"
#include "online/http_transfer.h"
#include "online/smtp_events.h"
#include "online/smtp_mailer.h"
#include "support/test_main.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using onlinetest::HttpPeer;
using onlinetest::SmtpPeer;

namespace {

// Takes the first argument of each recorded stateChanged emission as an int, in emission order, so
// a whole state sequence can be checked with one QCOMPARE.
QList<int> statesOf(const QSignalSpy& spy)
{
    QList<int> states;
    for (const auto& args : spy)
        states.append(args.at(0).toInt());
    return states;
}

}  // namespace

class HttpTransferTest : public QObject {
    Q_OBJECT
private slots:
    // One HttpPeer member serves every test in this class, so if it failed to start, the run stops
    // here before any transfer is tried.
    void initTestCase() { QVERIFY(peer_.isRunning()); }

    // The 404 row still expects replied to be true and the body to be delivered. Only the final
    // state differs: Error instead of ResponseCompleted.
    void getReportsStatusAndBody_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("lastState");
        QTest::newRow("LF") << "/v/lf" << 200 << QByteArray("4.08\n") << int(TransferState::ResponseCompleted);
        QTest::newRow("no line end") << "/v/none" << 200 << QByteArray("4.08") << int(TransferState::ResponseCompleted);
        QTest::newRow("empty") << "/v/empty" << 200 << QByteArray() << int(TransferState::ResponseCompleted);
        QTest::newRow("404 is an error") << "/v/missing" << 404 << QByteArray("4.09\nNot here\n")
                                         << int(TransferState::Error);
    }
    void getReportsStatusAndBody()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, lastState);
        HttpTransfer transfer;
        QSignalSpy states(&transfer, &HttpTransfer::stateChanged);
        QSignalSpy finished(&transfer, &HttpTransfer::finished);
        QVERIFY(transfer.get(peer_.url(path)));
        // finished arrives later from the event loop, so the test waits on the spy and reads the
        // TransferResult from the first argument of the first emission.
        QVERIFY(finished.wait(5000));
        const auto result = finished.at(0).at(0).value<TransferResult>();
        QVERIFY(result.replied);
        QCOMPARE(result.httpStatus, status);
        QCOMPARE(result.body, body);
        QCOMPARE(statesOf(states).last(), lastState);
        // After finished, the transfer must be idle again so that the same object can start
        // another request.
        QVERIFY(!transfer.isBusy());
    }

    void postGoesThroughEveryStepInOrder()
    {
        HttpTransfer transfer;
        QSignalSpy states(&transfer, &HttpTransfer::stateChanged);
        QSignalSpy finished(&transfer, &HttpTransfer::finished);
        QVERIFY(transfer.postForm(peer_.url(QStringLiteral("/post/here")), "a=1&b=%26"));
        // While the first post is in flight, a second postForm returns false and the first one
        // carries on undisturbed.
        QVERIFY(!transfer.postForm(peer_.url(QStringLiteral("/post/again")), "x"));  // one at a time
        QVERIFY(finished.wait(5000));
        // A fresh manager opens a fresh connection, so every step up to the reply happens.
        QCOMPARE(statesOf(states), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 12}));
        const auto post = peer_.nextPost();
        QVERIFY(post);
        QCOMPARE(post->path, QStringLiteral("/post/here"));
        QCOMPARE(post->contentType, QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(post->body, QByteArray("a=1&b=%26"));
        // No further post is expected at the peer, which the refused second call would have
        // produced had it been sent.
        QCOMPARE(peer_.postsSoFar(), 0);
    }

    // A reply without a length is counted as it arrives: the cap stops the reading after a few buffers, not after
    // the whole reply has been taken into memory.
    void chunkedReplyIsCutAtTheCapAsItArrives()
    {
        HttpTransfer transfer;
        // 64 * 1024 is 65536, the number that appears in the expected error text.
        transfer.setMaxBodySize(64 * 1024);
        QSignalSpy finished(&transfer, &HttpTransfer::finished);
        QVERIFY(transfer.get(peer_.url(QStringLiteral("/v/chunked"))));
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.at(0).at(0).value<TransferResult>().errorText,
                 QStringLiteral("reply larger than 65536 bytes"));
        // bytesSent is the peer's count for this path. Keeping it far below the full reply shows
        // that the reading stopped early rather than after the whole body was buffered.
        const auto sent = peer_.bytesSent(QStringLiteral("/v/chunked"));
        QVERIFY(sent);
        // Socket buffers on both sides hold a few MiB at most; the whole reply is 256 MiB.
        QVERIFY2(*sent < 32 * 1024 * 1024, qPrintable(QString::number(*sent)));
    }

    // Each reason is only a prefix of the error text. Rows whose wording depends on the system
    // give an empty reason, so they check only that some error text exists. freePort supplies a
    // port with nothing listening on it, so that connection is refused.
    void failures_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("reason");
        QTest::newRow("server never answers") << peer_.base() + "/v/silent"
                                              << "no reply within 300 ms";
        QTest::newRow("reply over the cap") << peer_.base() + "/v/huge"
                                            << "reply larger than 65536 bytes";
        QTest::newRow("reply cut mid-body") << peer_.base() + "/v/cut"
                                            << "";
        QTest::newRow("connection refused")
            << QStringLiteral("http://127.0.0.1:%1/v/lf").arg(onlinetest::freePort()) << "";
        QTest::newRow("not an address") << "not a url"
                                        << "invalid address";
        QTest::newRow("host that does not exist") << "http://no-such-host.invalid/v"
                                                  << "";  // host not found, or the time-out on a slow resolver
    }
    void failures()
    {
        QFETCH(QString, url);
        QFETCH(QString, reason);
        HttpTransfer transfer;
        // The 300 ms time-out produces the "no reply within 300 ms" text for /v/silent. The 64 KiB
        // cap produces "reply larger than 65536 bytes" for /v/huge.
        transfer.setTimeout(300ms);
        transfer.setMaxBodySize(64 * 1024);
        QSignalSpy states(&transfer, &HttpTransfer::stateChanged);
        QSignalSpy finished(&transfer, &HttpTransfer::finished);
        // get() accepts even the malformed address; that failure, like all the others here, is
        // reported only through finished.
        QVERIFY(transfer.get(QUrl(url)));
        QVERIFY(finished.isEmpty());  // never inside get()
        QVERIFY(finished.wait(5000));
        const auto result = finished.at(0).at(0).value<TransferResult>();
        QVERIFY(!result.replied);
        QVERIFY(!result.succeeded());
        QVERIFY2(result.errorText.startsWith(reason), qPrintable(result.errorText));
        QVERIFY(!result.errorText.isEmpty());
        // Error must be the last state and occur exactly once, even in cases where a time-out and
        // a socket error could both fire.
        QCOMPARE(statesOf(states).last(), int(TransferState::Error));
        QCOMPARE(statesOf(states).count(int(TransferState::Error)), 1);
    }

    void abandonReportsNothing()
    {
        HttpTransfer transfer;
        QSignalSpy finished(&transfer, &HttpTransfer::finished);
        QVERIFY(transfer.get(peer_.url(QStringLiteral("/v/silent"))));
        // A short wait so the request to the silent path is under way before it is abandoned.
        QTest::qWait(100);
        transfer.abandon();
        QVERIFY(!transfer.isBusy());
        // An abandoned transfer emits no finished at all, not even an error.
        QVERIFY(!finished.wait(300));
        QVERIFY(transfer.get(peer_.url(QStringLiteral("/v/lf"))));  // free for the next one
        QVERIFY(finished.wait(5000));
    }

private:
    HttpPeer peer_;
};

class SmtpMailerTest : public QObject {
    Q_OBJECT
private slots:
    void sendsTheMessageAsComposed()
    {
        // Each mailer test starts its own SmtpPeer, because the abort test needs one built with a
        // delay.
        SmtpPeer server;
        QVERIFY(server.isRunning());
        SmtpMailer mailer;
        mailer.setServer(server.url());
        QList<QString> events;
        // All four signals write into a single list, so their order relative to one another can be
        // checked, not just their counts.
        connect(&mailer, &SmtpMailer::BeginSend, this, [&] { events.append(QStringLiteral("begin")); });
        connect(&mailer, &SmtpMailer::StateChange, this,
                [&](int s) { events.append(QStringLiteral("state %1").arg(s)); });
        connect(&mailer, &SmtpMailer::Debug, this,
                [&](const QString& d) { events.append(QStringLiteral("debug ") + d); });
        connect(&mailer, &SmtpMailer::Data, this, [&](int p) { events.append(QStringLiteral("data %1").arg(p)); });
        QSignalSpy ended(&mailer, &SmtpMailer::EndSend);

        const MailMessage message{QStringLiteral("سالم"), QStringLiteral("salem@example.com"),
                                  QStringLiteral("author@qorvel.test"), QStringLiteral("اقتراح"),
                                  QStringLiteral("السلام عليكم\nنص^_^")};
        QVERIFY(mailer.send(message));
        QVERIFY(mailer.isBusy());
        // A second send while the first is running is refused.
        QVERIFY(!mailer.send(message));
        QVERIFY(ended.wait(10000));
        // On success, EndSend carries code 0 and an empty message.
        QCOMPARE(ended.at(0).at(0).toInt(), 0);
        QVERIFY(ended.at(0).at(1).toString().isEmpty());
        QVERIFY(!mailer.isBusy());

        QCOMPARE(events.first(), QStringLiteral("begin"));
        // The expected debug line ends with the port, taken from the server URL as the text after
        // its last colon.
        QVERIFY(events.contains(QStringLiteral("debug Trying host: 127.0.0.1:") + server.url().section(u':', -1)));
        QVERIFY(events.contains(QStringLiteral("data 100")));
        QList<int> states;
        for (const QString& e : events) {
            if (e.startsWith(QStringLiteral("state ")))
                states.append(e.mid(6).toInt());
        }
        // The order is the one the mailer emits, not numeric order: state 8 comes between 5 and 6.
        QCOMPARE(states, (QList<int>{1, 2, 3, 4, 5, 8, 6, 7, 9, 10}));

        const auto received = server.nextMessage();
        QVERIFY(received);
        QCOMPARE(received->from, QStringLiteral("salem@example.com"));
        QCOMPARE(received->to, QStringList{QStringLiteral("author@qorvel.test")});
        // The From header joins the display name and the address in angle brackets.
        QCOMPARE(onlinetest::headerOf(received->data, "From"), QStringLiteral("سالم <salem@example.com>"));
        QCOMPARE(onlinetest::headerOf(received->data, "Subject"), QStringLiteral("اقتراح"));
        QCOMPARE(onlinetest::headerOf(received->data, "Content-Type"), QStringLiteral("text/plain; charset=UTF-8"));
        // The LF inside the composed body arrives as CRLF.
        QCOMPARE(onlinetest::bodyOf(received->data), QStringLiteral("السلام عليكم\r\nنص^_^"));
    }

    void refusedConnectionEndsWithCurlsCode()
    {
        SmtpMailer mailer;
        mailer.setServer(QStringLiteral("smtp://127.0.0.1:%1").arg(onlinetest::freePort()));
        QSignalSpy ended(&mailer, &SmtpMailer::EndSend);
        QSignalSpy states(&mailer, &SmtpMailer::StateChange);
        QSignalSpy debug(&mailer, &SmtpMailer::Debug);
        QVERIFY(mailer.send({QStringLiteral("n"), QStringLiteral("a@b.co"), QStringLiteral("c@d.co"),
                             QStringLiteral("s"), QStringLiteral("b")}));
        QVERIFY(ended.wait(10000));
        // The code and the message come from the transfer library. Because no connection was ever
        // made, neither Connected nor Disconnected may appear.
        QCOMPARE(ended.at(0).at(0).toInt(), 7);  // CURLE_COULDNT_CONNECT
        QCOMPARE(ended.at(0).at(1).toString(), QStringLiteral("Couldn't connect to server"));
        QVERIFY(debug.last().at(0).toString().startsWith(QStringLiteral("Failed to connect to 127.0.0.1")));
        QVERIFY(!statesOf(states).contains(int(SmtpState::Connected)));
        QVERIFY(!statesOf(states).contains(int(SmtpState::Disconnected)));
    }

    void abortStopsASlowSend()
    {
        // The argument is the peer's delay in seconds before it answers the message. The abort
        // must end the send within 4 seconds, well before the peer would answer.
        SmtpPeer server(5.0);  // sits on the message for five seconds
        QVERIFY(server.isRunning());
        SmtpMailer mailer;
        mailer.setServer(server.url());
        QSignalSpy ended(&mailer, &SmtpMailer::EndSend);
        QSignalSpy states(&mailer, &SmtpMailer::StateChange);
        QVERIFY(mailer.send({QStringLiteral("n"), QStringLiteral("a@b.co"), QStringLiteral("c@d.co"),
                             QStringLiteral("s"), QStringLiteral("b")}));
        // Waits until SendingData has been reported, so the abort lands during the data phase
        // rather than before the connection exists.
        QTRY_VERIFY_WITH_TIMEOUT(statesOf(states).contains(int(SmtpState::SendingData)), 5000);
        QElapsedTimer clock;
        clock.start();
        mailer.abort();
        QVERIFY(ended.wait(4000));
        QCOMPARE(ended.at(0).at(0).toInt(), 42);  // CURLE_ABORTED_BY_CALLBACK
        // Measured from the abort call, so the send ended because of the abort and not because the
        // peer finished.
        QVERIFY(clock.elapsed() < 4000);
    }

    void refusesAddressesThatCouldBreakTheEnvelope()
    {
        SmtpMailer mailer;
        QSignalSpy begun(&mailer, &SmtpMailer::BeginSend);
        // This sender contains a closing angle bracket and CR LF followed by a second RCPT
        // command. send() rejects it outright, before any signal is emitted.
        QVERIFY(!mailer.send({QStringLiteral("n"), QStringLiteral("a@b.co>\r\nRCPT TO:<x@y.z"),
                              QStringLiteral("c@d.co"), QStringLiteral("s"), QStringLiteral("b")}));
        QVERIFY(begun.isEmpty());
    }
};

QORVEL_TEST(HttpTransferTest)
QORVEL_TEST(SmtpMailerTest)
#include "transfer_and_mailer_test.moc"
