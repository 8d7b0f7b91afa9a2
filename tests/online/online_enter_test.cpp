// Enter and Escape in the online windows, pressed as a user does: on the control that has the focus.
#include "controls/command_button.h"
#include "loopback_peers.h"
#include "online/mail_form_window.h"
#include "online/mail_list_window.h"
#include "online/send_friend_window.h"
#include "online/update_window.h"
#include "support/data_fixture.h"
#include "support/message_recorder.h"
#include "support/test_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;
using onlinetest::HttpPeer;
using onlinetest::SmtpPeer;
using testsupport::DataFixture;
using testsupport::MessageRecorder;

// Drives the four online windows with real key presses against the loopback HTTP and SMTP peers,
// checking both what the window does and what reaches the servers.
class OnlineEnterTest : public QObject {
    Q_OBJECT
private slots:
    // The peers start with the test object, so a failed start stops the run here instead of every
    // row failing later.
    void initTestCase()
    {
        QVERIFY(http_.isRunning());
        QVERIFY(smtp_.isRunning());
    }

    // Which window, the control holding the focus, and whether Enter there starts the window's main action
    // (else it stays the control's own: a new line, the Cancel button).
    void enterStartsTheMainAction_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("starts");
        QTest::newRow("update, in the news box") << "update1"
                                                 << "Text8" << true;
        QTest::newRow("mail list, in the address") << "MailList"
                                                   << "Text1" << true;
        QTest::newRow("mail list, on Cancel") << "MailList"
                                              << "Command2" << false;
        QTest::newRow("invitation, in the friend's address") << "SendFrd"
                                                             << "Text1" << true;
        QTest::newRow("invitation, in the name") << "SendFrd"
                                                 << "Text4" << true;
        QTest::newRow("invitation, on Cancel") << "SendFrd"
                                               << "Command3" << false;
        QTest::newRow("mail form, in the subject") << "MailForm"
                                                   << "txtSubject" << true;
        QTest::newRow("mail form, in the body") << "MailForm"
                                                << "txtBody" << false;
    }
    void enterStartsTheMainAction()
    {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        QFETCH(bool, starts);

        // A fresh data folder and message recorder for each row, so rows do not see one another's
        // files or messages.
        DataFixture data(false);
        MessageRecorder recorder;
        const std::unique_ptr<OnlineWindow> shown = make(window, data);
        shown->show();
        // Focus can only be set reliably once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(shown.get()));
        auto* focused = shown->findChild<QWidget*>(focus);
        QVERIFY(focused);
        focused->setFocus();
        // A focus change takes effect through the event loop, so the comparison is retried until
        // it holds.
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        const QString bodyBefore = text(shown.get(), "txtBody");
        // The count is taken before the key press, so a later comparison shows whether Enter
        // caused a POST.
        const int postsBefore = http_.postsSoFar();
        std::unique_ptr<QSignalSpy> checkEnded;
        // Only the update window gets a spy; it is made before the key press so the end signal
        // cannot be missed, and it is read only in the update branch.
        if (auto* update = qobject_cast<update1*>(shown.get()))
            checkEnded = std::make_unique<QSignalSpy>(update, &update1::checkEnded);

        // The key goes to whatever widget holds the focus, as a user's press would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        QWidget* action = shown->findChild<QWidget*>(QStringLiteral("Command1"));
        // A disabled Command1 is how the test sees that the main action started; rows expecting no
        // start need it still enabled.
        QCOMPARE(!action->isEnabled(), starts);
        const bool onCancel = qobject_cast<QPushButton*>(focused) != nullptr;
        // A push button with the focus is the Cancel rows' case, where Enter is expected to close
        // the window; every other row must leave it shown.
        QCOMPARE(shown->isVisible(), !onCancel);
        if (window == QLatin1String("MailForm") && !starts)
            QCOMPARE(text(shown.get(), "txtBody").count(u'\n'), bodyBefore.count(u'\n') + 1);  // a new line
        if (!starts) {
            // postsSoFar waits briefly first, giving a stray POST the chance to show up before the
            // count is compared.
            QCOMPARE(http_.postsSoFar(), postsBefore);
            QVERIFY(recorder.messages().isEmpty());
            return;
        }
        // What the action sent arrived: the check's request, the form, the message.
        if (window == QLatin1String("update1")) {
            // The check answers from the version file served at /v/lf; after it ends, the news box
            // holds the fixed Arabic text the window shows for that reply.
            QVERIFY(checkEnded->wait(5000));
            QVERIFY(text(shown.get(), "Text8").contains(QStringLiteral("لديك أحدث إصدار من البرنامج")));
        } else if (window == QLatin1String("MailForm")) {
            const auto message = smtp_.nextMessage();
            QVERIFY(message);
            // The sender seen by the SMTP peer is the address typed into txtFrom.
            QCOMPARE(message->from, QStringLiteral("me@example.com"));
        } else {
            const auto post = http_.nextPost();
            QVERIFY(post);
            // The mail list posts to email.php and the invitation to wmail.php, both under the
            // webServer base.
            QCOMPARE(post->path, window == QLatin1String("MailList") ? QStringLiteral("/Tavrin/call/email.php")
                                                                     : QStringLiteral("/Tavrin/call/wmail.php"));
        }
    }

    // Escape closes every window, also while its main action is under way, and nothing of the action follows.
    void escapeCloses_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("busy");
        for (const bool busy : {false, true}) {
            const char* state = busy ? ", sending" : "";
            QTest::addRow("update%s", state) << "update1"
                                             << "Text8" << busy;
            QTest::addRow("mail list%s", state) << "MailList"
                                                << "Text1" << busy;
            QTest::addRow("invitation%s", state) << "SendFrd"
                                                 << "Text1" << busy;
            QTest::addRow("mail form%s", state) << "MailForm"
                                                << "txtSubject" << busy;
        }
    }
    void escapeCloses()
    {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        QFETCH(bool, busy);

        DataFixture data(false);
        MessageRecorder recorder;
        // The update's request goes to a server that never answers, so it stays under way.
        const std::unique_ptr<OnlineWindow> shown = make(window, data, QStringLiteral("/v/silent"));
        shown->show();
        QVERIFY(QTest::qWaitForWindowActive(shown.get()));
        auto* focused = shown->findChild<QWidget*>(focus);
        focused->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        if (busy) {
            // In the busy rows Enter starts the action first, and a disabled Command1 proves it is
            // under way when Escape comes.
            QTest::keyClick(focused, Qt::Key_Return);
            QVERIFY(!shown->findChild<QWidget*>(QStringLiteral("Command1"))->isEnabled());
        }

        // The finished signal is counted to show that Escape ends the dialog exactly once.
        QSignalSpy finished(shown.get(), &QDialog::finished);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(finished.size(), 1);
        // Escape must reject the dialog, not accept it.
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
        QVERIFY(!shown->isVisible());
        QVERIFY(recorder.messages().isEmpty());
    }

private:
    // The window, its boxes filled as a user would fill them before sending.
    std::unique_ptr<OnlineWindow> make(const QString& window, const DataFixture& data,
                                       const QString& versionPath = QStringLiteral("/v/lf"))
    {
        OnlineAddresses a;
        // Every network address points at the loopback peers; only the version file's path varies,
        // so each test can pick how the HTTP peer answers the update check.
        a.versionFile = http_.url(versionPath);
        a.webServer = QUrl(http_.base());
        a.smtpUrl = smtp_.url();
        a.authorEmail = QStringLiteral("author@qorvel.test");
        std::unique_ptr<OnlineWindow> shown;
        if (window == QLatin1String("update1")) {
            auto* update = new update1(data.folder(), nullptr, a);
            // Ten seconds is longer than the five-second wait for checkEnded, so a check that ends
            // within that wait ended on a reply, not on the timeout.
            update->setTransferTimeout(10s);
            shown.reset(update);
        } else if (window == QLatin1String("MailList")) {
            shown = std::make_unique<MailList>(data.folder(), nullptr, a);
            set(shown.get(), "Text1", QStringLiteral("me@example.com"));
        } else if (window == QLatin1String("SendFrd")) {
            shown = std::make_unique<SendFrd>(data.folder(), nullptr, a);
            set(shown.get(), "Text4", QStringLiteral("me"));
            set(shown.get(), "Text3", QStringLiteral("me@example.com"));
            set(shown.get(), "Text1", QStringLiteral("friend@example.com"));
        } else {
            shown = std::make_unique<MailForm>(data.folder(), nullptr, a);
            set(shown.get(), "Text2", QStringLiteral("me"));
            set(shown.get(), "txtFrom", QStringLiteral("me@example.com"));
            set(shown.get(), "txtSubject", QStringLiteral("subject"));
            // The body is a QPlainTextEdit, which set cannot fill because set looks only for
            // QLineEdit children.
            shown->findChild<QPlainTextEdit*>(QStringLiteral("txtBody"))->setPlainText(QStringLiteral("body"));
        }
        return shown;
    }
    // Fills the line edit with the given object name.
    static void set(QWidget* window, const char* box, const QString& text)
    {
        window->findChild<QLineEdit*>(QLatin1String(box))->setText(text);
    }
    static QString text(QWidget* window, const char* box)
    {
        const auto* edit = window->findChild<QPlainTextEdit*>(QLatin1String(box));
        // Returns an empty string when the window has no plain-text box of that name, so
        // bodyBefore is empty for windows without txtBody.
        return edit ? edit->toPlainText() : QString();
    }

    // One pair of peers serves every row, started when the test object is built; the SMTP peer
    // accepts each message without delay.
    HttpPeer http_;
    SmtpPeer smtp_;
};

QORVEL_TEST(OnlineEnterTest)
#include "online_enter_test.moc"
