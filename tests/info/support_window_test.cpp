/*
 * Tests Form6 through its three Command buttons: copying a post, opening the invitation, and
 * closing with thanks. The copy test presses twice and checks each time that the clipboard holds
 * the whole post, that exactly one information message appears, and that no main-window procedure
 * runs. The invite test runs the window modally and answers the main window's showWindow with a
 * short nested event loop that stands for the modal invitation. It then checks that the support
 * window was hidden and not yet closed during the invitation. The thanks test checks only that the
 * window closes accepted.
 */
#include "info/support_window.h"
#include "controls/command_button.h"
#include "info/info_texts.h"
#include "info_test_support.h"
#include "support/message_recorder.h"
#include "support/recording_main_window.h"
#include "support/test_main.h"

#include <QClipboard>
#include <QEventLoop>
#include <QTimer>

using infotest::child;
using testsupport::RecordingMainWindow;

namespace {

// Compared in full, including the blank before the CRLF, so any change of wording fails the copy
// test.
const QString kCopiedTitle = QStringLiteral("تمت العملية بنجاح");
const QString kCopiedText = QStringLiteral(
    "لقد تم نقل النص كاملاً إلى الحافظة \r\n"
    "كل ما عليك فعله الآن هو الذهاب الى المكان المطلوب وعمل لصق وسيظهر لديك النص كاملا");

}  // namespace

class SupportWindowTest : public QObject {
    Q_OBJECT
private slots:
    void copyPutsTheWholePostOnTheClipboardEachTime()
    {
        testsupport::MessageRecorder messages;
        RecordingMainWindow main;
        Form6 window(main.dataFolder(), &main);
        window.show();
        auto* copy = child<Command>(&window, QStringLiteral("Command3"));
        QVERIFY(copy);
        QCOMPARE(copy->Caption(), QStringLiteral("نسخ الموضوع"));
        const QString post = infotexts::advertisementPost();
        // The post must be longer than 500 characters, so a short or empty post cannot pass the
        // clipboard check.
        QVERIFY(post.size() > 500);
        QCOMPARE(window.Text2(), post);

        for (int time = 1; time <= 2; ++time) {
            // Other text is put on the clipboard first each time, so the second press must copy
            // again rather than rely on the first copy.
            QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
            emit copy->Click();
            QCOMPARE(QGuiApplication::clipboard()->text(), post);
            // The message count equals the press number: exactly one message per press, none left
            // over from earlier.
            QCOMPARE(messages.messages().size(), time);
            const ShownMessage& shown = messages.messages().last();
            QCOMPARE(shown.icon, QMessageBox::Information);
            QCOMPARE(shown.title, kCopiedTitle);
            QCOMPARE(shown.text, kCopiedText);
        }
        QVERIFY2(window.isVisible(), "the window stays open after copying");
        // Copying runs no procedure of the main window.
        QVERIFY(main.calls.isEmpty());
    }

    void inviteHidesTheWindowOpensSendFrdAndClosesAfterIt()
    {
        RecordingMainWindow main;
        Form6 window(main.dataFolder(), &main);
        // Started at values the handler would change, so a handler that never runs fails both
        // checks below.
        bool visibleWhileInviting = true;
        int resultWhileInviting = -1;
        // Reacts only to showWindow; any other recorded call passes through untouched.
        main.onCall = [&](const QString& call) {
            if (call != QStringLiteral("showWindow"))
                return;
            visibleWhileInviting = window.isVisible();
            // The invitation window is modal: events run here until it closes.
            QEventLoop invitation;
            // 20 ms stands for the time the invitation is open; the window's state is read after
            // it, while still inside the call.
            QTimer::singleShot(20, &invitation, &QEventLoop::quit);
            invitation.exec();
            resultWhileInviting = window.result();
        };
        auto* invite = child<Command>(&window, QStringLiteral("Command2"));
        QVERIFY(invite);
        QCOMPARE(invite->Caption(), QStringLiteral("أرسل البرنامج لصديق"));
        // Queued with a zero timer so the click happens inside exec()'s event loop, once the
        // window is running modally.
        QTimer::singleShot(0, invite, [invite] { emit invite->Click(); });
        const int result = window.exec();

        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(main.shownWindows, QList<AppWindow>{AppWindow::SendFrd});
        // Opening the invitation from here does not run Stop: the schedule was stopped when this window opened.
        QCOMPARE(main.calls, QStringList{QStringLiteral("showWindow")});
        QVERIFY2(!visibleWhileInviting, "the support window is hidden while the invitation is open");
        QCOMPARE(resultWhileInviting, 0);  // closed only once the invitation has closed
        QVERIFY(!window.isVisible());
    }

    void thanksCloses()
    {
        RecordingMainWindow main;
        Form6 window(main.dataFolder(), &main);
        auto* thanks = child<Command>(&window, QStringLiteral("Command1"));
        QVERIFY(thanks);
        QCOMPARE(thanks->Caption(), QStringLiteral("وشكراً جزيلاً"));
        // Same pattern as the invite test: the click is queued so that it arrives inside exec().
        QTimer::singleShot(0, thanks, [thanks] { emit thanks->Click(); });
        QCOMPARE(window.exec(), int(QDialog::Accepted));
        // Closing with thanks runs no procedure of the main window.
        QVERIFY(main.calls.isEmpty());
    }
};

QORVEL_TEST(SupportWindowTest)
#include "support_window_test.moc"
