// Pictures of every online window and message box, for a person to look at. Runs only when
// QORVEL_ONLINE_SHOTS names a folder for the PNG files (under a real X display, so frames and titles show).
#include "controls/command_button.h"
#include "core/font_substitutions.h"
#include "online/loopback_peers.h"
#include "online/mail_form_window.h"
#include "online/mail_list_window.h"
#include "online/send_friend_window.h"
#include "online/update_window.h"
#include "support/data_fixture.h"
#include "support/test_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

// Frames the shot on the window manager's frame, so the title bar and border show in the picture.
void shoot(QWidget* window, const QString& name)
{
    // Let the window manager frame it and the fonts settle.
    (void)QTest::qWaitFor([window] { return window->frameGeometry() != window->geometry(); }, 2000);
    QTest::qWait(300);
    const QRect frame = window->frameGeometry();
    // Grabbing from window 0 over the frame rectangle takes what the screen shows there, including
    // decorations that the widget itself does not paint.
    const QPixmap picture = window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    picture.save(qEnvironmentVariable("QORVEL_ONLINE_SHOTS") + u'/' + name + QStringLiteral(".png"));
}

// Photographs each message box as it opens, then presses the button planned for it.
class BoxPhotographer : public QObject {
public:
    // Planned answers are used first in, first out, one for each message box that appears, in the
    // order they appear.
    void expect(const QString& name, QMessageBox::StandardButton answer) { plan_.append({name, answer}); }
    int pending() const { return int(plan_.size()); }

protected:
    // Installed on the application, so it sees events for every object. A QMessageBox that appears
    // once the plan is used up is left alone.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show && !plan_.isEmpty()) {
            const auto [name, answer] = plan_.takeFirst();
            // Postponed with a zero timer, because at Show time the box is not yet painted. With
            // box as the context, the call is dropped if the box is destroyed first. The
            // init-captures are needed because C++17 lambdas cannot capture structured bindings.
            QTimer::singleShot(0, box, [box, name = name, answer = answer] {
                shoot(box, name);
                box->button(answer)->click();
            });
        }
        // Returning false lets the Show event go on to the box.
        return false;
    }

private:
    QList<QPair<QString, QMessageBox::StandardButton>> plan_;
};

// Only the web server, version file and SMTP addresses point at test peers. The download page is
// the web base plus a fixed path, and the remaining fields are fixed example values.
OnlineAddresses loopback(const QString& web, const QString& version, const QString& smtp)
{
    OnlineAddresses a;
    a.webServer = QUrl(web);
    a.versionFile = QUrl(version);
    a.downloadPage = QUrl(web + QStringLiteral("/Tavrin/fclick/fclick.php?ad=2"));
    a.siteUrl = QStringLiteral("https://www.qorvel.example");
    a.site2Url = QStringLiteral("https://qorvel.example");
    a.smtpUrl = smtp;
    a.authorEmail = QStringLiteral("author@qorvel.example");
    return a;
}

}  // namespace

class OnlineScreenshots : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        if (qEnvironmentVariableIsEmpty("QORVEL_ONLINE_SHOTS"))
            QSKIP("set QORVEL_ONLINE_SHOTS=<folder> to photograph the online windows");
        installArabicFontSubstitutions();
        // Installed for each test and removed in cleanup. Removing a filter that was never
        // installed, as after the skip, does nothing.
        qApp->installEventFilter(&boxes_);
    }
    void cleanup() { qApp->removeEventFilter(&boxes_); }

    void updateWindow()
    {
        onlinetest::HttpPeer web;
        testsupport::DataFixture data(false);
        {
            // Each scope has its own update1, so one window is destroyed before the next is built.
            update1 w(data.folder(), nullptr, loopback(web.base(), web.base() + "/v/silent", {}));
            // The short timeout makes the check end with the connection-error box well inside the
            // 5 s wait.
            w.setTransferTimeout(1500ms);
            w.show();
            shoot(&w, QStringLiteral("update1-opened"));
            // Planned before the click, so a box that opens during the click already has its
            // answer.
            boxes_.expect(QStringLiteral("update1-connection-error"), QMessageBox::Ok);
            QSignalSpy ended(&w, &update1::checkEnded);
            QTest::mouseClick(w.findChild<Command*>(QStringLiteral("Command1")), Qt::LeftButton);
            // Taken right after the click, while the check is still running.
            shoot(&w, QStringLiteral("update1-checking"));
            QVERIFY(ended.wait(5000));
        }
        {
            update1 w(data.folder(), nullptr, loopback(web.base(), web.base() + "/v/lf", {}));
            w.show();
            QSignalSpy ended(&w, &update1::checkEnded);
            QTest::mouseClick(w.findChild<Command*>(QStringLiteral("Command1")), Qt::LeftButton);
            QVERIFY(ended.wait(5000));
            shoot(&w, QStringLiteral("update1-up-to-date"));
        }
        {
            update1 w(data.folder(), nullptr, loopback(web.base(), web.base() + "/v/newer", {}));
            w.show();
            // Two boxes are expected in this order: the question, answered No, then the thanks
            // box.
            boxes_.expect(QStringLiteral("update1-newer-question"), QMessageBox::No);
            boxes_.expect(QStringLiteral("update1-thanks"), QMessageBox::Ok);
            QSignalSpy ended(&w, &update1::checkEnded);
            QTest::mouseClick(w.findChild<Command*>(QStringLiteral("Command1")), Qt::LeftButton);
            QVERIFY(ended.wait(10000));
        }
        // Every planned box must have appeared and been answered.
        QCOMPARE(boxes_.pending(), 0);
    }

    void mailList()
    {
        onlinetest::HttpPeer web;
        testsupport::DataFixture data(false);
        MailList w(data.folder(), nullptr, loopback(web.base() + "/slow", {}, {}));
        w.show();
        w.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("me@example.com"));
        shoot(&w, QStringLiteral("maillist-opened"));
        boxes_.expect(QStringLiteral("maillist-thanks"), QMessageBox::Ok);
        w.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        // A short wait on the slow path captures the window while it is still sending.
        QTest::qWait(600);
        shoot(&w, QStringLiteral("maillist-sending"));
        // Polls for up to 10 s until the window hides itself after the thanks box.
        QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 10000);

        MailList failing(data.folder(), nullptr, loopback(web.base() + "/fail", {}, {}));
        failing.show();
        failing.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("me@example.com"));
        boxes_.expect(QStringLiteral("maillist-error"), QMessageBox::Ok);
        failing.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        // Waits until the error box has been answered before the window is shot.
        QTRY_COMPARE_WITH_TIMEOUT(boxes_.pending(), 0, 10000);
        shoot(&failing, QStringLiteral("maillist-after-error"));
    }

    void sendFriend()
    {
        onlinetest::HttpPeer web;
        testsupport::DataFixture data(false);
        SendFrd w(data.folder(), nullptr, loopback(web.base() + "/slow", {}, {}));
        w.show();
        w.findChild<QLineEdit*>(QStringLiteral("Text4"))->setText(QStringLiteral("سالم"));
        w.findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("salem@example.com"));
        w.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("friend@example.com"));
        shoot(&w, QStringLiteral("sendfrd-opened"));
        boxes_.expect(QStringLiteral("sendfrd-preview"), QMessageBox::Ok);
        // If the preview box runs its own event loop, this click returns only after the filter has
        // answered it, so the next expectation is planned afterwards.
        w.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        boxes_.expect(QStringLiteral("sendfrd-sent-question"), QMessageBox::Yes);
        w.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QTest::qWait(600);
        shoot(&w, QStringLiteral("sendfrd-sending"));
        QTRY_COMPARE_WITH_TIMEOUT(boxes_.pending(), 0, 10000);
        shoot(&w, QStringLiteral("sendfrd-ready-again"));

        SendFrd failing(data.folder(), nullptr, loopback(web.base() + "/fail", {}, {}));
        failing.show();
        failing.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("friend@example.com"));
        // No box is planned here. After a one-second wait, the shot records how the window shows
        // the failed send.
        failing.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QTest::qWait(1000);
        shoot(&failing, QStringLiteral("sendfrd-error"));
    }

    void mailForm()
    {
        onlinetest::SmtpPeer slow(3.0);
        // Checked first, so a peer that did not start stops the test at once instead of running
        // into the later timeouts.
        QVERIFY(slow.isRunning());
        testsupport::DataFixture data(false);
        // Only the SMTP address is given; the web and version addresses stay empty.
        MailForm w(data.folder(), nullptr, loopback({}, {}, slow.url()));
        w.show();
        w.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("سالم"));
        w.findChild<QLineEdit*>(QStringLiteral("txtFrom"))->setText(QStringLiteral("salem@example.com"));
        w.findChild<QLineEdit*>(QStringLiteral("txtSubject"))->setText(QStringLiteral("اقتراح"));
        w.findChild<QPlainTextEdit*>(QStringLiteral("txtBody"))
            ->setPlainText(QStringLiteral("السلام عليكم\nأقترح إضافة أذكار النوم إلى البرنامج."));
        shoot(&w, QStringLiteral("mailform-opened"));
        boxes_.expect(QStringLiteral("mailform-thanks"), QMessageBox::Ok);
        w.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QTest::qWait(800);
        shoot(&w, QStringLiteral("mailform-sending"));
        QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 10000);

        MailForm failing(data.folder(), nullptr,
                         loopback({}, {}, QStringLiteral("smtp://127.0.0.1:%1").arg(onlinetest::freePort())));
        failing.show();
        failing.findChild<QLineEdit*>(QStringLiteral("txtSubject"))->setText(QStringLiteral("اقتراح"));
        failing.findChild<QPlainTextEdit*>(QStringLiteral("txtBody"))->setPlainText(QStringLiteral("نص"));
        failing.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QTest::qWait(1500);
        shoot(&failing, QStringLiteral("mailform-failed"));
    }

private:
    // Lives across all tests. Only init and cleanup attach it to the application.
    BoxPhotographer boxes_;
};

QORVEL_TEST(OnlineScreenshots)
#include "online_showcase.moc"
