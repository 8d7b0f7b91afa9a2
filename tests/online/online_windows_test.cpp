// The online windows against real servers on loopback: what the user sees, what is sent, what is kept.
#include "controls/command_button.h"
#include "core/text_codec.h"
#include "core/web_browser.h"
#include "loopback_peers.h"
#include "online/form_requests.h"
#include "online/http_transfer.h"
#include "online/mail_form_file.h"
#include "online/mail_form_window.h"
#include "online/mail_list_window.h"
#include "online/send_friend_window.h"
#include "online/smtp_mailer.h"
#include "online/update_window.h"
#include "support/data_fixture.h"
#include "support/message_recorder.h"
#include "support/recording_main_window.h"
#include "support/test_main.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;
using onlinetest::HttpPeer;
using onlinetest::SmtpPeer;
using testsupport::DataFixture;
using testsupport::MessageRecorder;

namespace {

// Builds the server addresses every window in this file is given. The web server, version file and
// SMTP URL point at the loopback peers, and empty defaults leave the version URL empty and the
// SMTP address empty. The two site URLs are fixed hosts under .test, and
// previewShowsTheInvitationUnderTheName expects both of them in the invitation text.
OnlineAddresses loopback(const QString& webBase, const QString& versionUrl = {}, const QString& smtpUrl = {})
{
    OnlineAddresses a;
    a.versionFile = QUrl(versionUrl);
    a.webServer = QUrl(webBase);
    a.downloadPage = QUrl(webBase + QStringLiteral("/Tavrin/fclick/fclick.php?ad=2"));
    a.siteUrl = QStringLiteral("https://site.qorvel.test");
    a.site2Url = QStringLiteral("https://site2.qorvel.test");
    a.smtpUrl = smtpUrl;
    a.authorEmail = QStringLiteral("author@qorvel.test");
    return a;
}

// Keeps the titles in the order the boxes were shown, so one QCOMPARE against a whole list fails
// on an extra box, a missing box or a reordering.
QStringList titlesOf(const MessageRecorder& recorder)
{
    QStringList titles;
    for (const ShownMessage& m : recorder.messages())
        titles.append(m.title);
    return titles;
}

// Form fields as the server reads them: split at "&" and "=", "+" a space, %XX a code-page byte.
QList<QPair<QString, QString>> formFields(const QByteArray& body)
{
    // Splitting happens on the raw bytes before any percent-decoding, so an encoded "%26" inside a
    // value never starts a new field. In the "name holding &" row, "%D3%C7%E1%E3+%26+%C3%CD%E3%CF"
    // stays one value, and its "+" signs become spaces before the %XX bytes go through
    // textcodec::decode.
    QList<QPair<QString, QString>> fields;
    for (const QByteArray& pair : body.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        QByteArray value = pair.mid(eq + 1);
        value.replace('+', ' ');
        fields.append({QString::fromLatin1(pair.left(eq)), textcodec::decode(QByteArray::fromPercentEncoding(value))});
    }
    return fields;
}

}  // namespace

// Takes the links the windows would open in the browser.
struct UrlRecorder {
    // Every URL the browser hook received, in order; check() clears it before each click so a row
    // only sees its own links.
    QList<QUrl> urls;
};

// Drives update1 against an HttpPeer, where each data row picks a path under /v/ and so what the
// version server replies. The window compares that reply with the edition shown in Label1.
class UpdateWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The peer must be listening before any row runs. The hook stands in for the real browser,
        // so links are recorded in urls_ instead of opened.
        QVERIFY(peer_.isRunning());
        webbrowser::setHook([this](const QUrl& url) { urls_.urls.append(url); });
    }
    // The hook captures this, so it is replaced with an empty function before this object goes
    // away.
    void cleanupTestCase() { webbrowser::setHook({}); }

    // Per row: the peer path, the button every hooked box returns, the titles expected in order,
    // Text8's text while the question is up, whether the window ends closed, and whether the
    // download page is opened.
    void check_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("textDuringQuestion");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("opensDownload");
        const QStringList none;
        const QStringList newer{QStringLiteral("التحديث")};
        const QStringList thanks{QStringLiteral("التحديث"), QStringLiteral("ِشكراً ....... :)")};
        const QStringList error{QStringLiteral("حدث خطأ بالاتصال")};
        const QString news = QStringLiteral("4.09\nإصدارة جديدة فيها تحسينات\n");
        const int yes = QMessageBox::Yes;
        const int no = QMessageBox::No;
        // These five rows expect no box and the window left open, so each reply counts as not
        // newer than the shown 4.08.
        QTest::newRow("4.08 LF") << "/v/lf" << yes << none << "" << false << false;
        QTest::newRow("4.08 CR LF") << "/v/crlf" << yes << none << "" << false << false;
        QTest::newRow("4.08 without line end") << "/v/none" << yes << none << "" << false << false;
        QTest::newRow("4.080") << "/v/longer" << yes << none << "" << false << false;
        QTest::newRow("4.07") << "/v/older" << yes << none << "" << false << false;
        // A newer reply asks the question; Yes closes and opens the download page, while No adds
        // the thanks box and opens nothing. During the question Text8 holds the reply, version
        // line first.
        QTest::newRow("4.09 Yes") << "/v/newer" << yes << newer << news << true << true;
        QTest::newRow("4.09 No") << "/v/newer" << no << thanks << news << true << false;
        // Every unusable reply gives exactly one error box, closes the window and opens nothing.
        // The "never answers" row ends through the 400 ms transfer timeout set in check(), well
        // inside the 5000 ms wait.
        QTest::newRow("empty") << "/v/empty" << yes << error << "" << true << false;
        QTest::newRow("single LF") << "/v/lf-only" << yes << error << "" << true << false;
        QTest::newRow("not a number") << "/v/words" << yes << error << "" << true << false;
        QTest::newRow("404 page") << "/v/missing" << yes << error << "" << true << false;
        QTest::newRow("over 64 KiB") << "/v/huge" << yes << error << "" << true << false;
        QTest::newRow("cut mid-body") << "/v/cut" << yes << error << "" << true << false;
        QTest::newRow("never answers") << "/v/silent" << yes << error << "" << true << false;
    }
    void check()
    {
        QFETCH(QString, path);
        QFETCH(int, answer);
        QFETCH(QStringList, titles);
        QFETCH(QString, textDuringQuestion);
        QFETCH(bool, closes);
        QFETCH(bool, opensDownload);

        DataFixture data(false);
        data.write(QStringLiteral("text8.txt"), "9.99 left from an interrupted run, longer than any reply\n");
        testsupport::RecordingMainWindow main(data.folder());
        // The version URL is the peer base plus the row's path; main is a RecordingMainWindow on
        // the same data folder.
        update1 window(data.folder(), &main, loopback(peer_.base(), peer_.base() + path));
        window.setTransferTimeout(400ms);
        window.show();
        auto* text8 = window.findChild<QPlainTextEdit*>(QStringLiteral("Text8"));
        auto* command1 = window.findChild<Command*>(QStringLiteral("Command1"));
        QVERIFY(text8 && command1);
        // 4.08 is the edition every reply is compared with; messagesSayOurEdition expects the same
        // number inside the question text.
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("4.08"));

        QString shownDuringQuestion;
        QList<ShownMessage> shown;
        // Records every box and gives each one the row's answer. Only for the question title does
        // it snapshot Text8, so textDuringQuestion stays empty in rows where no question is shown.
        MessageBoxes::Hook recording = [&](const ShownMessage& m) {
            shown.append(m);
            if (m.title == QStringLiteral("التحديث"))
                shownDuringQuestion = text8->toPlainText();
            return QMessageBox::StandardButton(answer);
        };
        MessageBoxes::setHook(recording);

        // The spy is created before the click so a checkEnded emitted during the click cannot be
        // missed.
        QSignalSpy ended(&window, &update1::checkEnded);
        urls_.urls.clear();
        QTest::mouseClick(command1, Qt::LeftButton);
        // Right after the click, and still synchronous, the button is disabled and Text8 shows the
        // searching text.
        QVERIFY(!command1->isEnabled());
        QCOMPARE(text8->toPlainText(), QStringLiteral(" جاري البحث عن آخر التحديثات "));
        QVERIFY(ended.isEmpty());  // the window goes on while the reply is awaited
        // The box hook is cleared only after the check has ended, so every box of the check is
        // recorded.
        QVERIFY(ended.wait(5000));
        MessageBoxes::setHook({});

        QStringList seen;
        for (const ShownMessage& m : shown)
            seen.append(m.title);
        QCOMPARE(seen, titles);
        QCOMPARE(shownDuringQuestion, textDuringQuestion);
        QCOMPARE(!window.isVisible(), closes);
        QCOMPARE(urls_.urls.size(), opensDownload ? 1 : 0);
        if (opensDownload)
            QCOMPARE(urls_.urls.first(), QUrl(peer_.base() + QStringLiteral("/Tavrin/fclick/fclick.php?ad=2")));
        // When the window stays open the check ended as "up to date": Text8 shows the final
        // message and Command1 remains disabled, so the same window cannot check a second time.
        if (!closes) {
            QCOMPARE(text8->toPlainText(),
                     QStringLiteral(" لديك أحدث إصدار من البرنامج \n"
                                    " شكراً لمتابعتك للبرنامج ونأمل منك المداومة على مراجعة التحديثات "));
            QVERIFY(!command1->isEnabled());
        }
        QVERIFY(!data.exists(QStringLiteral("text8.txt")));
    }

    // Answers No, so exactly two boxes appear. The question is an Information box with Yes and No
    // whose text carries the edition 4.08 with CRLF line ends, and the second box is the thanks. A
    // null main window is accepted.
    void messagesSayOurEdition()
    {
        DataFixture data(false);
        update1 window(data.folder(), nullptr, loopback(peer_.base(), peer_.base() + QStringLiteral("/v/newer")));
        QList<ShownMessage> shown;
        MessageBoxes::setHook([&](const ShownMessage& m) {
            shown.append(m);
            return QMessageBox::No;
        });
        QSignalSpy ended(&window, &update1::checkEnded);
        window.CheckForUpdate();
        QVERIFY(ended.wait(5000));
        MessageBoxes::setHook({});
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).icon, QMessageBox::Information);
        QCOMPARE(shown.at(0).buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(shown.at(0).text, QStringLiteral("يوجد إصدار أحدث من الموجود لديك\r\n"
                                                  "علماً أن الاصدارة الحالية لديك رقمها 4.08\r\n"
                                                  "هل تريد الذهاب للموقع لتحميل هذا الاصدار ؟"));
        QCOMPARE(shown.at(1).text, QStringLiteral("شكراً لكم لتفحص التحديث ... ونأمل منكم تنزيل التحديث في اسرع وقت"));
    }

    // The question stands clear of the news it refers to, on the real window and box.
    void newerEditionQuestionLeavesTheNewsReadable()
    {
        DataFixture data(false);
        update1 window(data.folder(), nullptr, loopback(peer_.base(), peer_.base() + QStringLiteral("/v/newer")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* text8 = window.findChild<QPlainTextEdit*>(QStringLiteral("Text8"));
        QRect news;
        QRect question;
        QString newsWhileAsked;
        // Timer events are delivered inside the box's own modal loop, which is why the poll runs
        // at all while CheckForUpdate waits.
        QTimer poll;  // the boxes are modal: look at them from inside their own event loop
        connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // The question's frame and Text8's rectangle are both taken in screen coordinates;
            // mapToGlobal of Text8's origin plus its size gives a rectangle comparable with
            // frameGeometry.
            if (box->windowTitle() == QStringLiteral("التحديث")) {
                question = box->frameGeometry();
                news = QRect(text8->mapToGlobal(QPoint(0, 0)), text8->size());
                newsWhileAsked = text8->toPlainText();
                box->done(QMessageBox::No);
            } else {
                box->done(QMessageBox::Ok);  // the thanks
            }
        });
        poll.start(20);
        QSignalSpy ended(&window, &update1::checkEnded);
        window.CheckForUpdate();
        // A longer wait than check() because real boxes are shown and closed by the 20 ms poll.
        QVERIFY(ended.wait(10000));
        // Without this, a question that was never seen would leave an empty rectangle, and the
        // intersects check would pass without testing anything.
        QVERIFY(question.isValid());
        QVERIFY2(!question.intersects(news), qPrintable(QStringLiteral("question %1,%2 %3x%4 over news %5,%6 %7x%8")
                                                            .arg(question.x())
                                                            .arg(question.y())
                                                            .arg(question.width())
                                                            .arg(question.height())
                                                            .arg(news.x())
                                                            .arg(news.y())
                                                            .arg(news.width())
                                                            .arg(news.height())));
        QVERIFY(newsWhileAsked.contains(QStringLiteral("إصدارة جديدة")));
    }

    // The leftover here sits under wjk/. Closing with reject() deletes it even though no check was
    // ever started.
    void closingDeletesTheOldWorkFile()
    {
        DataFixture data(false);
        data.write(QStringLiteral("wjk/text8.txt"), "old");
        update1 window(data.folder(), nullptr, loopback(peer_.base(), peer_.base() + QStringLiteral("/v/lf")));
        window.show();
        window.reject();
        QVERIFY(!data.exists(QStringLiteral("wjk/text8.txt")));
    }

    // With a 300 ms timeout, a check left running would fail and show its error box inside the 600
    // ms wait. Neither checkEnded nor any box appears, so closing right after the click drops the
    // pending check.
    void closingWhileWaitingAbandonsTheCheck()
    {
        DataFixture data(false);
        update1 window(data.folder(), nullptr, loopback(peer_.base(), peer_.base() + QStringLiteral("/v/silent")));
        window.setTransferTimeout(300ms);
        // The recorder exists before the click so any box the abandoned check might show would be
        // caught.
        MessageRecorder recorder;
        QSignalSpy ended(&window, &update1::checkEnded);
        window.show();
        QTest::mouseClick(window.findChild<Command*>(QStringLiteral("Command1")), Qt::LeftButton);
        window.reject();
        QVERIFY(!ended.wait(600));
        QVERIFY(recorder.messages().isEmpty());
    }

private:
    // Each test class has its own peer and browser-link recorder; the recorder is shared by every
    // row of check().
    HttpPeer peer_;
    UrlRecorder urls_;
};

// Drives MailList, which posts one address to the web server's email.php and grows the window
// while sending.
class MailListTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(peer_.isRunning()); }

    void subscribes()
    {
        DataFixture data(false);
        MailList window(data.folder(), nullptr, loopback(peer_.base()));
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("القائمة البريدية"));
        // Heights are compared in twips against the class constants: kDesignHeight at rest,
        // kSendingHeight while a post is under way.
        QCOMPARE(window.windowHeightTwips(), MailList::kDesignHeight);
        MessageRecorder recorder;
        window.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("  me@example.com  "));
        auto* command1 = window.findChild<QPushButton*>(QStringLiteral("Command1"));
        command1->click();
        QVERIFY(!command1->isEnabled());
        QCOMPARE(window.windowHeightTwips(), MailList::kSendingHeight);

        const auto post = peer_.nextPost();
        QVERIFY(post);
        QCOMPARE(post->path, QStringLiteral("/Tavrin/call/email.php"));
        QCOMPARE(post->body, QByteArray("email=++me%40example.com"));
        // The thanks box comes only after the reply arrives, so it is awaited with QTRY.
        // Afterwards Label4 shows the sent text and the window is hidden.
        QTRY_COMPARE(recorder.messages().size(), 1);
        const ShownMessage thanks = recorder.messages().first();
        QCOMPARE(thanks.title, QStringLiteral("شكراً جزيلاً ...."));
        QCOMPARE(thanks.text, QStringLiteral("شكراً لانضامكم إلى القائمة البريدية \r\n"
                                             "وإن شاء الله سنوافيكم بآخر البرامج والتحديثات"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label4"))->text(), QStringLiteral("تم الإرسال"));
        QVERIFY(!window.isVisible());
    }

    // Three rows fail at the peer; the last targets a free port where nothing listens, so the
    // connection itself is refused.
    void failureLetsTheUserRetry_data()
    {
        QTest::addColumn<QString>("web");
        QTest::newRow("server error 500") << peer_.base() + "/fail";
        QTest::newRow("reply cut mid-body") << peer_.base() + "/cut";
        QTest::newRow("reply over 64 KiB") << peer_.base() + "/huge";
        QTest::newRow("connection refused") << QStringLiteral("http://127.0.0.1:%1").arg(onlinetest::freePort());
    }
    void failureLetsTheUserRetry()
    {
        QFETCH(QString, web);
        DataFixture data(false);
        MailList window(data.folder(), nullptr, loopback(web));
        window.show();
        MessageRecorder recorder;
        window.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("me@example.com"));
        auto* command1 = window.findChild<QPushButton*>(QStringLiteral("Command1"));
        command1->click();
        QTRY_COMPARE(recorder.messages().size(), 1);
        QCOMPARE(recorder.messages().first().title, QStringLiteral("خطأ بالاتصال"));
        QCOMPARE(recorder.messages().first().text,
                 QStringLiteral("حدث خطأ ... تأكد من اتصالك بالأنترنت ثم عاود المحاولة"));
        // After any failure the window returns to its design height, re-enables the button and
        // stays open, so the user can retry without reopening it.
        QCOMPARE(window.windowHeightTwips(), MailList::kDesignHeight);
        QVERIFY(command1->isEnabled());
        QVERIFY(window.isVisible());
        // Rows that reached the peer take their post here. The refused-connection row never
        // reaches it, so emptyAddressIsRefused's count of zero sees no post left over from this
        // test.
        if (web.startsWith(peer_.base()))
            QVERIFY(peer_.nextPost());
    }

    // An address of spaces only counts as empty. One box is shown, the transfer never becomes busy
    // and the peer gets no post; the window need not be shown for this check.
    void emptyAddressIsRefused()
    {
        DataFixture data(false);
        MailList window(data.folder(), nullptr, loopback(peer_.base()));
        MessageRecorder recorder;
        window.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("   "));
        window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QCOMPARE(titlesOf(recorder), QStringList{QStringLiteral("حدث خطأ ....")});
        QVERIFY(!window.transfer()->isBusy());
        QCOMPARE(peer_.postsSoFar(), 0);
    }

private:
    HttpPeer peer_;
};

// Drives SendFrd, which stores the sender's name and address in mailform.txt and posts an
// invitation to wmail.php.
class SendFrdTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(peer_.isRunning()); }

    // mailform.txt holds one record: the name quoted in the code page encoding, a comma, the
    // quoted address and CRLF. The window fills Text4 and Text3 from it on construction and leaves
    // the friend's box Text1 empty.
    void readsTheRememberedNameAndAddress()
    {
        DataFixture data(false);
        data.write(QStringLiteral("mailform.txt"),
                   "\"" + textcodec::encode(QStringLiteral("سالم")) + "\",\"mine@example.com\"\r\n");
        SendFrd window(data.folder(), nullptr, loopback(peer_.base()));
        QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("Text4"))->text(), QStringLiteral("سالم"));
        QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("Text3"))->text(), QStringLiteral("mine@example.com"));
        QVERIFY(window.findChild<QLineEdit*>(QStringLiteral("Text1"))->text().isEmpty());
    }

    // encodedName is how the name must appear on the wire. "&" becomes %26 and spaces become "+",
    // so a name with an ampersand still yields exactly three form fields.
    void invites_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("encodedName");
        QTest::newRow("arabic name") << QStringLiteral("سالم") << QByteArray("%D3%C7%E1%E3");
        QTest::newRow("name holding &") << QStringLiteral("سالم & أحمد") << QByteArray("%D3%C7%E1%E3+%26+%C3%CD%E3%CF");
        QTest::newRow("one space") << QStringLiteral(" ") << QByteArray("+");
    }
    void invites()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, encodedName);
        DataFixture data(false);
        SendFrd window(data.folder(), nullptr, loopback(peer_.base()));
        window.show();
        window.findChild<QLineEdit*>(QStringLiteral("Text4"))->setText(name);
        window.findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("mine@example.com"));
        window.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("friend@example.com"));
        // Yes answers the "another invitation" question that follows a success.
        MessageRecorder recorder(QMessageBox::Yes);
        auto* command1 = window.findChild<QPushButton*>(QStringLiteral("Command1"));
        command1->click();
        QCOMPARE(window.windowHeightTwips(), SendFrd::kSendingHeight);
        QVERIFY(!command1->isEnabled());

        const auto post = peer_.nextPost();
        QVERIFY(post);
        QCOMPARE(post->path, QStringLiteral("/Tavrin/call/wmail.php"));
        // Only the fixed start of the body value is compared byte for byte; the first 80 bytes are
        // printed if it differs.
        QVERIFY2(post->body.startsWith("your_email=friend%40example.com&body=%C7%E1%D3%E1%C7%E3+%DA%E1%ED%DF%E3+"),
                 post->body.left(80).constData());
        // The body value ends with a fixed line, the name and CRLF pairs (%0D%0A). The email field
        // follows as name, then "<address>" with %3C and %3E.
        const QByteArray ending =
            "%CA%CD%ED%C7%CA%ED%0D%0A" + encodedName + "%0D%0A&email=" + encodedName + "%3Cmine%40example.com%3E";
        QVERIFY2(post->body.endsWith(ending), post->body.right(80).constData());
        // Decoding gives three fields in order. The body field equals formrequests::invitationFor
        // built from window.Text2() and the typed name, so the test follows that function rather
        // than keeping its own copy of the text.
        const auto fields = formFields(post->body);
        QCOMPARE(fields.size(), 3);
        QCOMPARE(fields.at(0), qMakePair(QStringLiteral("your_email"), QStringLiteral("friend@example.com")));
        QCOMPARE(fields.at(1).first, QStringLiteral("body"));
        QCOMPARE(fields.at(1).second, formrequests::invitationFor(window.Text2(), name));
        QCOMPARE(fields.at(2), qMakePair(QStringLiteral("email"), name + QStringLiteral("<mine@example.com>")));
        // The file is rewritten with the name as typed, in the same record format that
        // readsTheRememberedNameAndAddress reads.
        QCOMPARE(data.read(QStringLiteral("mailform.txt")),
                 "\"" + textcodec::encode(name) + "\",\"mine@example.com\"\r\n");

        // Yes to another invitation: ready again, the friend's box emptied, the rest kept.
        QTRY_COMPARE(recorder.messages().size(), 1);
        QCOMPARE(recorder.messages().first().title, QStringLiteral("وصلت الدعوة :)"));
        QCOMPARE(recorder.messages().first().buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label4"))->text(), QStringLiteral("تم الإرسال"));
        QCOMPARE(window.windowHeightTwips(), SendFrd::kDesignHeight);
        QVERIFY(window.findChild<QLineEdit*>(QStringLiteral("Text1"))->text().isEmpty());
        QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("Text4"))->text(), name);
        QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("Text3"))->text(), QStringLiteral("mine@example.com"));
        QVERIFY(command1->isEnabled());
        QVERIFY(window.isVisible());
    }

    // Answering No to the follow-up question closes the window; QTRY is needed because the
    // question comes only after the reply.
    void noClosesAfterSuccess()
    {
        DataFixture data(false);
        SendFrd window(data.folder(), nullptr, loopback(peer_.base()));
        window.show();
        for (const char* box : {"Text4", "Text3", "Text1"})
            window.findChild<QLineEdit*>(QString::fromLatin1(box))->setText(QStringLiteral("x@example.com"));
        MessageRecorder recorder(QMessageBox::No);
        window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QVERIFY(peer_.nextPost());
        QTRY_VERIFY(!window.isVisible());
    }

    // Each row is a path on the same peer that fails differently: a 500 status, a reply cut short,
    // and a reply over 64 KiB.
    void failureShowsTheErrorAndLetsTheUserRetry_data()
    {
        QTest::addColumn<QString>("web");
        QTest::newRow("server error 500") << QStringLiteral("/fail");
        QTest::newRow("reply cut mid-body") << QStringLiteral("/cut");
        QTest::newRow("reply over 64 KiB") << QStringLiteral("/huge");
    }
    void failureShowsTheErrorAndLetsTheUserRetry()
    {
        QFETCH(QString, web);
        DataFixture data(false);
        SendFrd window(data.folder(), nullptr, loopback(peer_.base() + web));
        window.show();
        for (const char* box : {"Text4", "Text3", "Text1"})
            window.findChild<QLineEdit*>(QString::fromLatin1(box))->setText(QStringLiteral("x@example.com"));
        MessageRecorder recorder;
        auto* command1 = window.findChild<QPushButton*>(QStringLiteral("Command1"));
        auto* status = window.findChild<QLabel*>(QStringLiteral("Label4"));
        // Twice: the first failure leaves the window ready to send again, without reopening it.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            command1->click();
            QVERIFY(!command1->isEnabled());
            QVERIFY(peer_.nextPost());
            // Unlike MailList, failure shows no box here; the error goes to Label4 and the window
            // keeps its sending height so the message stays visible.
            QTRY_COMPARE(status->text(), QStringLiteral("حدث خطأ ... تأكد من اتصالك بالانترنت"));
            QTRY_VERIFY(command1->isEnabled());
            QVERIFY(recorder.messages().isEmpty());
            QCOMPARE(window.windowHeightTwips(), SendFrd::kSendingHeight);  // the error stays in view
            QVERIFY(window.isVisible());
            if (attempt == 1)
                status->clear();  // so that the second failure is seen afresh
        }
    }

    // The friend's box is left empty. One box is shown, nothing is saved and nothing is posted;
    // the window need not be shown.
    void emptyFieldIsRefused()
    {
        DataFixture data(false);
        SendFrd window(data.folder(), nullptr, loopback(peer_.base()));
        window.findChild<QLineEdit*>(QStringLiteral("Text4"))->setText(QStringLiteral("سالم"));
        window.findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("mine@example.com"));
        MessageRecorder recorder;
        window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QCOMPARE(recorder.messages().size(), 1);
        QCOMPARE(recorder.messages().first().title, QStringLiteral("حدث خطأ"));
        QCOMPARE(recorder.messages().first().text, QStringLiteral(" عفواً ... يجب ملء جميع الحقول"));
        QVERIFY(!data.exists(QStringLiteral("mailform.txt")));
        QCOMPARE(peer_.postsSoFar(), 0);
    }

    // A name or address that mailform.txt can't hold is refused before anything is stored or sent.
    void refusesWhatTheFileCannotHold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        // Each row puts a quote or a line break into a field, characters the one-line quoted
        // record cannot hold as they are.
        QTest::newRow("CR LF and a field in the name") << u"Ali\r\n\",\"x@evil.example"_qs << u"mine@example.com"_qs;
        QTest::newRow("quote in the name") << u"Abu \"Ali\""_qs << u"mine@example.com"_qs;
        QTest::newRow("LF in the address") << u"سالم"_qs << u"mine@example.com\nx"_qs;
    }
    void refusesWhatTheFileCannotHold()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        DataFixture data(false);
        SendFrd window(data.folder(), nullptr, loopback(peer_.base()));
        window.show();
        window.findChild<QLineEdit*>(QStringLiteral("Text4"))->setText(name);
        window.findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(address);
        window.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("friend@example.com"));
        QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("Text4"))->text(), name);  // the box holds it as typed
        MessageRecorder recorder;
        auto* command1 = window.findChild<QPushButton*>(QStringLiteral("Command1"));
        command1->click();
        QCOMPARE(recorder.messages().size(), 1);
        QCOMPARE(recorder.messages().first().title, QStringLiteral("حدث خطأ"));
        // The expected text comes from mailformfile::doesNotFitMessage, so the wording is kept in
        // one place. The button stays enabled for a corrected try.
        QCOMPARE(recorder.messages().first().text, mailformfile::doesNotFitMessage());
        QVERIFY(!data.exists(QStringLiteral("mailform.txt")));
        QCOMPARE(peer_.postsSoFar(), 0);
        QVERIFY(command1->isEnabled());
    }

    // Command2 previews instead of sending. One box without icon is shown, titled with the name,
    // with the text starting with a fixed greeting and blank line and ending with a closing line,
    // the name and CRLF. Both site URLs from loopback appear on lines of their own, the second one
    // with a fixed page path appended.
    void previewShowsTheInvitationUnderTheName()
    {
        DataFixture data(false);
        SendFrd window(data.folder(), nullptr, loopback(peer_.base()));
        window.findChild<QLineEdit*>(QStringLiteral("Text4"))->setText(QStringLiteral("سالم"));
        MessageRecorder recorder;
        window.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        QCOMPARE(recorder.messages().size(), 1);
        const ShownMessage preview = recorder.messages().first();
        QCOMPARE(preview.title, QStringLiteral("سالم"));
        QCOMPARE(preview.icon, QMessageBox::NoIcon);
        QVERIFY(preview.text.startsWith(QStringLiteral("السلام عليكم ورحمة الله وبركاته\r\n\r\n")));
        QVERIFY(preview.text.endsWith(QStringLiteral("تحياتي\r\nسالم\r\n")));
        QVERIFY(preview.text.contains(QStringLiteral("\r\nhttps://site.qorvel.test\r\n")));
        QVERIFY(preview.text.contains(QStringLiteral("\r\nhttps://site2.qorvel.test/pro/qorvel/qorvel.htm\r\n")));
    }

    void unsavableNamesStillLetTheInvitationGo()
    {
        DataFixture data(false);
        // A folder at the file's path makes saving fail. Only the save-failure box appears, and
        // the invitation is posted all the same.
        QVERIFY(QDir().mkpath(data.path(QStringLiteral("mailform.txt"))));  // a folder where the file would go
        SendFrd window(data.folder(), nullptr, loopback(peer_.base()));
        for (const char* box : {"Text4", "Text3", "Text1"})
            window.findChild<QLineEdit*>(QString::fromLatin1(box))->setText(QStringLiteral("x@example.com"));
        MessageRecorder recorder(QMessageBox::No);
        window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QCOMPARE(titlesOf(recorder), QStringList{QStringLiteral("تعذر الحفظ")});
        QVERIFY(peer_.nextPost());
    }

private:
    HttpPeer peer_;
};

// Drives MailForm, whose SmtpMailer (Runtime1) sends to the SmtpPeer; the web addresses are left
// empty because only SMTP is used.
class MailFormTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Fixes the default locale before any window exists, so locale-sensitive formatting in the
        // windows is the same on every machine.
        QLocale::setDefault(QLocale::c());
        QVERIFY(server_.isRunning());
    }

    void sendsAndThanks()
    {
        DataFixture data(false);
        MailForm window(data.folder(), nullptr, loopback(QString(), QString(), server_.url()));
        window.show();
        QCOMPARE(window.windowHeightTwips(), MailForm::kDesignHeight);
        fill(window, QStringLiteral("سالم"), QStringLiteral("salem@example.com"), QStringLiteral("اقتراح"),
             QStringLiteral("نص"));
        auto* status = window.findChild<QLabel*>(QStringLiteral("lblReady"));
        QStringList statusTexts;
        // Snapshots lblReady at every StateChange and Data signal, because the label is
        // overwritten as the send goes on and only its passing texts show the progress.
        for (auto signal : {&SmtpMailer::StateChange, &SmtpMailer::Data})
            connect(window.Runtime1(), signal, this, [&] { statusTexts.append(status->text()); });
        MessageRecorder recorder;
        auto* command1 = window.findChild<QPushButton*>(QStringLiteral("Command1"));
        command1->click();
        // While sending, the window grows, the button is disabled, Label6 shows and the input
        // fields are disabled.
        QCOMPARE(window.windowHeightTwips(), MailForm::kSendingHeight);
        QVERIFY(!command1->isEnabled());
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("Label6"))->isVisibleTo(&window));
        QVERIFY(!window.findChild<QLineEdit*>(QStringLiteral("txtSubject"))->isEnabled());

        QTRY_COMPARE_WITH_TIMEOUT(recorder.messages().size(), 1, 10000);
        QCOMPARE(recorder.messages().first().title, QStringLiteral("شكراً لرسالتك"));
        QCOMPARE(recorder.messages().first().text, QStringLiteral("لقد تم ارسال الرسالة بنجاح ... \r\n"
                                                                  "وإن شاء الله سيصلكم الرد باسرع وقت ممكن"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label6"))->text(), QStringLiteral("تم الارسال بنجاح "));
        QVERIFY(!window.isVisible());

        const QString host = QStringLiteral("127.0.0.1:") + server_.url().section(u':', -1);
        QVERIFY(statusTexts.contains(QStringLiteral("Connected ... ") + host));
        QVERIFY(statusTexts.contains(QStringLiteral("Sending DATA to ") + host));
        // The final progress line shows 100.00% followed by a bar of 40 '#'.
        QVERIFY(statusTexts.contains(QStringLiteral("Data (100.00%)") + QString(40, u'#')));

        // The envelope sender is the typed address and the only recipient is authorEmail from
        // loopback. The body arrives as the typed text followed by "^_^".
        const auto received = server_.nextMessage();
        QVERIFY(received);
        QCOMPARE(received->from, QStringLiteral("salem@example.com"));
        QCOMPARE(received->to, QStringList{QStringLiteral("author@qorvel.test")});
        QCOMPARE(onlinetest::headerOf(received->data, "From"), QStringLiteral("سالم <salem@example.com>"));
        QCOMPARE(onlinetest::headerOf(received->data, "Subject"), QStringLiteral("اقتراح"));
        QCOMPARE(onlinetest::bodyOf(received->data), QStringLiteral("نص^_^"));
        QCOMPARE(data.read(QStringLiteral("mailform.txt")),
                 "\"" + textcodec::encode(QStringLiteral("سالم")) + "\",\"salem@example.com\"\r\n");
    }

    // Command2 right after the click puts the window straight back into editing, with the button
    // enabled, the design height and the fields enabled. The send still completes, shows the
    // thanks and closes the window.
    void cancelWhileSendingStillEndsInSuccess()
    {
        DataFixture data(false);
        MailForm window(data.folder(), nullptr, loopback(QString(), QString(), server_.url()));
        window.show();
        fill(window, QStringLiteral("n"), QStringLiteral("n@example.com"), QStringLiteral("s"), QStringLiteral("b"));
        MessageRecorder recorder;
        auto* command1 = window.findChild<QPushButton*>(QStringLiteral("Command1"));
        command1->click();
        window.findChild<QPushButton*>(QStringLiteral("Command2"))->click();  // before any event has come
        QVERIFY(command1->isEnabled());
        QCOMPARE(window.windowHeightTwips(), MailForm::kDesignHeight);
        QVERIFY(!window.findChild<QLabel*>(QStringLiteral("Label6"))->isVisibleTo(&window));
        QVERIFY(window.findChild<QLineEdit*>(QStringLiteral("txtFrom"))->isEnabled());
        QVERIFY(window.isVisible());

        QTRY_COMPARE_WITH_TIMEOUT(recorder.messages().size(), 1, 10000);
        QCOMPARE(recorder.messages().first().title, QStringLiteral("شكراً لرسالتك"));
        QVERIFY(!window.isVisible());
        QVERIFY(server_.nextMessage());
    }

    void refusedConnectionShowsTheReason()
    {
        DataFixture data(false);
        // A free port with nothing listening, so the mailer fails at connect time.
        const QString refused = QStringLiteral("smtp://127.0.0.1:%1").arg(onlinetest::freePort());
        MailForm window(data.folder(), nullptr, loopback(QString(), QString(), refused));
        window.show();
        fill(window, QStringLiteral("n"), QStringLiteral("n@example.com"), QStringLiteral("s"), QStringLiteral("b"));
        MessageRecorder recorder;
        QSignalSpy ended(window.Runtime1(), &SmtpMailer::EndSend);
        auto* command1 = window.findChild<QPushButton*>(QStringLiteral("Command1"));
        command1->click();
        QVERIFY(ended.wait(10000));
        // EndSend carries a nonzero code and a reason text when the send fails.
        QVERIFY(ended.first().at(0).toInt() != 0);
        const QString reason = ended.first().at(1).toString();
        QVERIFY(!reason.isEmpty());
        auto* status = window.findChild<QLabel*>(QStringLiteral("lblReady"));
        // The status becomes the trimmed reason, a newline and the fixed failure line, laid out
        // right to left and aligned absolutely to the right. No box is shown, the fields are
        // usable again, Label6 is hidden, and the label is tall enough for all its lines inside
        // the window.
        QCOMPARE(status->text(), reason.trimmed() + u'\n' +
                                     QStringLiteral("تعذر الارسال : يرجى معاودة المحاولة مع التأكد من صحة البيانات "
                                                    "والاتصال بالانترنت "));
        QCOMPARE(status->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(status->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight | Qt::AlignAbsolute);
        QVERIFY(recorder.messages().isEmpty());
        QVERIFY(command1->isEnabled());
        QVERIFY(window.findChild<QLineEdit*>(QStringLiteral("Text2"))->isEnabled());
        QVERIFY(!window.findChild<QLabel*>(QStringLiteral("Label6"))->isVisibleTo(&window));
        QVERIFY(window.windowHeightTwips() >= MailForm::kSendingHeight);  // taller still, when the reason needs it
        QVERIFY(status->heightForWidth(status->width()) <= status->height());
        QVERIFY(status->y() + status->heightForWidth(status->width()) <= window.height());
    }

    // However long the mailer's reason, every line of the failure stays in view, right to left.
    void failureLineFitsItsReason_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::newRow("short") << "Timeout was reached";
        QTest::newRow("three lines before") << "Failure when receiving data from the peer";
        QTest::newRow("long") << "Login denied: 535 5.7.8 Username and Password not accepted. Learn more at the "
                                 "provider's help pages about application passwords and two-step verification";
    }
    void failureLineFitsItsReason()
    {
        QFETCH(QString, reason);
        // A server that takes the connection and never greets: the send stays under way while the mailer's
        // events are played here.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        DataFixture data(false);
        MailForm window(data.folder(), nullptr,
                        loopback(QString(), QString(), QStringLiteral("smtp://127.0.0.1:%1").arg(silent.serverPort())));
        window.show();
        fill(window, QStringLiteral("n"), QStringLiteral("n@example.com"), QStringLiteral("s"), QStringLiteral("b"));
        MessageRecorder recorder;
        window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        // Signals are emitted by hand to play the mailer's events; the silent server keeps the
        // real send pending, so no real event interferes.
        emit window.Runtime1()->StateChange(2);
        auto* status = window.findChild<QLabel*>(QStringLiteral("lblReady"));
        QCOMPARE(status->layoutDirection(), Qt::LeftToRight);  // the mailer's English progress
        emit window.Runtime1()->EndSend(56, reason);

        // Feeding a failure switches the label to right-to-left. These reasons have no surrounding
        // spaces, so the text must start with the reason exactly as given.
        QCOMPARE(status->layoutDirection(), Qt::RightToLeft);
        QVERIFY(status->text().startsWith(reason + u'\n'));
        const int needed = status->heightForWidth(status->width());
        QVERIFY2(needed <= status->height(), qPrintable(QStringLiteral("%1 > %2").arg(needed).arg(status->height())));
        QVERIFY(status->y() + needed <= window.height());  // every line of it in view
        // The text really is drawn on the right: the rightmost quarter of the line holds ink.
        const QImage shot = status->grab().toImage();
        bool inkAtRight = false;
        for (int y = 0; y < shot.height() && !inkAtRight; ++y)
            for (int x = shot.width() * 3 / 4; x < shot.width() && !inkAtRight; ++x)
                inkAtRight = qGray(shot.pixel(x, y)) < 100;
        QVERIFY(inkAtRight);
    }

    // Two rows refused before any send: a subject of spaces only, and an address without "@".
    void refusesBeforeSending_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("subject");
        QTest::newRow("subject of spaces") << "n@example.com"
                                           << "   ";
        QTest::newRow("not an address") << "n.example.com"
                                        << "s";
    }
    void refusesBeforeSending()
    {
        QFETCH(QString, address);
        QFETCH(QString, subject);
        DataFixture data(false);
        MailForm window(data.folder(), nullptr, loopback(QString(), QString(), server_.url()));
        fill(window, QStringLiteral("n"), address, subject, QStringLiteral("b"));
        MessageRecorder recorder;
        window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        // A single Warning box is shown, the mailer never becomes busy, nothing is saved and the
        // button stays enabled.
        QCOMPARE(titlesOf(recorder), QStringList{QStringLiteral("خطأ")});
        QCOMPARE(recorder.messages().first().icon, QMessageBox::Warning);
        QVERIFY(!window.Runtime1()->isBusy());
        QVERIFY(!data.exists(QStringLiteral("mailform.txt")));
        QVERIFY(window.findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    }

    void closingWhileSendingLeavesNothingBehind()
    {
        // A slow peer keeps the send under way long enough for both clicks to land while it is
        // still running.
        SmtpPeer slow(3.0);
        QVERIFY(slow.isRunning());
        DataFixture data(false);
        MailForm window(data.folder(), nullptr, loopback(QString(), QString(), slow.url()));
        window.show();
        fill(window, QStringLiteral("n"), QStringLiteral("n@example.com"), QStringLiteral("s"), QStringLiteral("b"));
        MessageRecorder recorder;
        QSignalSpy ended(window.Runtime1(), &SmtpMailer::EndSend);
        window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        // The first Command2 returns to editing as in cancelWhileSendingStillEndsInSuccess;
        // pressed again while editing, it closes the window.
        window.findChild<QPushButton*>(QStringLiteral("Command2"))->click();  // back to editing
        window.findChild<QPushButton*>(QStringLiteral("Command2"))->click();  // and close
        QVERIFY(!window.isVisible());
        QVERIFY(ended.wait(4000));
        // Once the window is closed the send ends with code 42 and no box follows, unlike
        // cancelling while the window stays open.
        QCOMPARE(ended.first().at(0).toInt(), 42);  // the send was stopped
        QVERIFY(recorder.messages().isEmpty());
    }

    void readsTheRememberedNameAndAddress()
    {
        DataFixture data(false);
        // The address is stored unquoted with spaces around it, and the window reads it trimmed.
        // Empty addresses suffice because the file is read at construction.
        data.write(QStringLiteral("mailform.txt"),
                   "\"" + textcodec::encode(QStringLiteral("سالم")) + "\",  mine@example.com  \r\n");
        MailForm window(data.folder(), nullptr, loopback(QString()));
        QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("Text2"))->text(), QStringLiteral("سالم"));
        QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("txtFrom"))->text(), QStringLiteral("mine@example.com"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblReady"))->text(), QStringLiteral("Ready"));
    }

private:
    // Fills the name, address, subject and body fields by object name, so tests set only what
    // differs between them.
    static void fill(MailForm& window, const QString& name, const QString& address, const QString& subject,
                     const QString& body)
    {
        window.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(name);
        window.findChild<QLineEdit*>(QStringLiteral("txtFrom"))->setText(address);
        window.findChild<QLineEdit*>(QStringLiteral("txtSubject"))->setText(subject);
        window.findChild<QPlainTextEdit*>(QStringLiteral("txtBody"))->setPlainText(body);
    }

    // One SMTP peer serves the whole class; each test that sends takes its message with
    // nextMessage.
    SmtpPeer server_;
};

QORVEL_TEST(UpdateWindowTest)
QORVEL_TEST(MailListTest)
QORVEL_TEST(SendFrdTest)
QORVEL_TEST(MailFormTest)
#include "online_windows_test.moc"
