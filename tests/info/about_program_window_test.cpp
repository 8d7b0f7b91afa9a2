/*
 * Tests the about-program dialog, class `program`. Its two `LinkLabel`s take their site from an
 * environment variable, and a click goes through the `webbrowser` hook into `opened_` instead of a
 * browser. `init` installs that hook for each test and `cleanup` clears it. `RecordingMainWindow`
 * records the main-window handlers the dialog calls, so the direct button can be checked without
 * running them. Mouse hover is simulated with synthetic enter and leave events, and clicks with
 * `QTest`.
 */
#include "info/about_program_window.h"
#include "controls/link_label.h"
#include "core/font_substitutions.h"
#include "core/web_browser.h"
#include "info_test_support.h"
#include "support/recording_main_window.h"
#include "support/test_main.h"

#include <QEnterEvent>
#include <QPushButton>
#include <QTest>

using infotest::child;
using infotest::ScopedEnvironment;
using testsupport::RecordingMainWindow;

namespace {

// The enter event is delivered synchronously at local point (1,1), with the global points mapped
// from it, so hover state changes without moving a real cursor.
void enter(QWidget* w)
{
    QEnterEvent event(QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)), w->mapToGlobal(QPointF(1, 1)));
    QApplication::sendEvent(w, &event);
}

void leave(QWidget* w)
{
    // A leave event carries no position, so a plain QEvent is enough.
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(w, &event);
}

}  // namespace

class AboutProgramWindowTest : public QObject {
    Q_OBJECT
    QList<QUrl> opened_;

private slots:
    void init()
    {
        opened_.clear();
        // Each test starts with an empty list and a hook that records the requested URL.
        webbrowser::setHook([this](const QUrl& url) { opened_ << url; });
    }
    // The hook is cleared after each test so that no later test writes into this list.
    void cleanup() { webbrowser::setHook({}); }

    void linkOpensTheSiteHomePage_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QUrl>("home");
        QTest::newRow("product site, path and query dropped")
            << "Label12" << QByteArray("QORVEL_SITE_URL") << QByteArray("https://site-one.test:8443/deep/page.php?q=1")
            << "site-one.test" << QUrl(QStringLiteral("https://site-one.test:8443"));
        QTest::newRow("second site") << "Label7" << QByteArray("QORVEL_SITE2_URL") << QByteArray("http://second.test/")
                                     << "second.test" << QUrl(QStringLiteral("http://second.test"));
    }

    void linkOpensTheSiteHomePage()
    {
        QFETCH(QString, link);
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, address);
        QFETCH(QString, caption);
        QFETCH(QUrl, home);
        // The variable is set before the window is built and restored when this row ends.
        ScopedEnvironment site(variable.constData(), address);
        RecordingMainWindow main;
        program window(main.dataFolder(), &main);
        auto* label = child<LinkLabel>(&window, link);
        QVERIFY(label);
        QCOMPARE(label->text(), caption);
        enter(label);
        QCOMPARE(label->cursor().shape(), Qt::BitmapCursor);  // the link cursor picture of the resources
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
        // One click opens exactly one URL.
        QCOMPARE(opened_, QList<QUrl>{home});
        // Following a link must not reach the main window.
        QVERIFY(main.calls.isEmpty());
    }

    void linkColours()
    {
        RecordingMainWindow main;
        program window(main.dataFolder(), &main);
        auto* site = child<LinkLabel>(&window, QStringLiteral("Label12"));
        auto* site2 = child<LinkLabel>(&window, QStringLiteral("Label7"));
        QVERIFY(site && site2);
        // The colour states are grey at rest, red under the mouse, blue while pressed, and black
        // after leaving or after the other link is pressed.
        const QColor grey(64, 64, 64), red(255, 0, 0), blue(0, 0, 255), black(0, 0, 0);
        QCOMPARE(site->currentColor(), grey);
        QCOMPARE(site2->currentColor(), grey);

        enter(site2);  // hovering one link leaves the other as it was
        QCOMPARE(site2->currentColor(), red);
        QCOMPARE(site->currentColor(), grey);
        leave(site2);  // over the background: black, not the design grey
        QCOMPARE(site2->currentColor(), black);

        enter(site2);
        QCOMPARE(site2->currentColor(), red);
        // Pressing the other link turns this one black although it was red.
        QTest::mousePress(site, Qt::LeftButton, {}, QPoint(2, 2));
        // Pressing one link both turns it blue and resets the other to black.
        QCOMPARE(site->currentColor(), blue);
        QCOMPARE(site2->currentColor(), black);
        // The press is released so the next press on the second link starts from a clean mouse
        // state.
        QTest::mouseRelease(site, Qt::LeftButton, {}, QPoint(2, 2));

        // The reverse case: pressing the second link blackens the first.
        QTest::mousePress(site2, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(site2->currentColor(), blue);
        QCOMPARE(site->currentColor(), black);
    }

    void orFromHereRunsTheMainWindowsDirectButton()
    {
        RecordingMainWindow main;
        program window(main.dataFolder(), &main);
        window.show();
        auto* button = child<QPushButton>(&window, QStringLiteral("Command1"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("أو من هنا"));
        QTest::mouseClick(button, Qt::LeftButton);
        // The button forwards to the main window's handler, recorded once by name, and opens no
        // web page.
        QCOMPARE(main.calls, QStringList{QStringLiteral("Command4_Click")});
        QVERIFY(opened_.isEmpty());
        QVERIFY2(window.isVisible(), "the about window stays open under the message window");
    }
};

QORVEL_TEST(AboutProgramWindowTest)
#include "about_program_window_test.moc"
