/*
 * Checks four information dialogs, built by name through `makerOf` with a `RecordingMainWindow` as
 * owner and data source. The captions test checks each title, object name, right-to-left layout,
 * tool flags and fixed size. Label fit is measured after `initTestCase` installs the Arabic font
 * substitutions, so the metrics come from the mapped fonts. Separate tests cover the author's
 * address from the environment and the OK link that accepts its dialog while blue. The
 * instructions window must show scrolling navy text and close accepted when its button's `Click`
 * signal is emitted.
 */
#include "controls/command_button.h"
#include "controls/link_label.h"
#include "core/font_substitutions.h"
#include "info/about_author_window.h"
#include "info/about_program_window.h"
#include "info/instructions_window.h"
#include "info/support_window.h"
#include "info_test_support.h"
#include "support/recording_main_window.h"
#include "support/test_main.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <memory>

using infotest::child;
using infotest::ScopedEnvironment;
using testsupport::RecordingMainWindow;

namespace {

using WindowMaker = std::function<QDialog*(RecordingMainWindow*)>;

// Any name other than the first three builds a Form6.
WindowMaker makerOf(const QString& name)
{
    if (name == QLatin1String("program"))
        return [](RecordingMainWindow* m) { return new program(m->dataFolder(), m); };
    if (name == QLatin1String("aboutmeform"))
        return [](RecordingMainWindow* m) { return new aboutmeform(m->dataFolder(), m); };
    if (name == QLatin1String("Instruction"))
        return [](RecordingMainWindow* m) { return new Instruction(m->dataFolder(), m); };
    return [](RecordingMainWindow* m) { return new Form6(m->dataFolder(), m); };
}

}  // namespace

class InfoWindowsTest : public QObject {
    Q_OBJECT

    static void addWindowRows()
    {
        // Each row name equals its value, so one loop serves every test that only needs the window
        // name.
        QTest::addColumn<QString>("window");
        for (const char* name : {"program", "aboutmeform", "Instruction", "Form6"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

private slots:
    // The substitutions are installed once, before any window is built, so every font metric below
    // uses the mapped fonts.
    void initTestCase() { installArabicFontSubstitutions(); }

    void captions_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::newRow("program") << "program" << QStringLiteral(" عن البرنامج");
        QTest::newRow("aboutmeform") << "aboutmeform" << QStringLiteral("عن المبرمج");
        QTest::newRow("Instruction") << "Instruction" << QStringLiteral(" تعليمات وارشادات حول البرنامج");
        QTest::newRow("Form6") << "Form6" << QStringLiteral("*** دعم البرنامج ونشرهِ ***");
    }

    void captions()
    {
        QFETCH(QString, window);
        QFETCH(QString, title);
        RecordingMainWindow main;
        // The unique_ptr is declared after main, so the dialog is destroyed before the window that
        // was handed to it.
        std::unique_ptr<QDialog> dialog(makerOf(window)(&main));
        QCOMPARE(dialog->windowTitle(), title);
        QCOMPARE(dialog->objectName(), window);
        QCOMPARE(dialog->layoutDirection(), Qt::RightToLeft);
        // Only the tool flag is required; minimise and maximise must both be absent, and the
        // dialog has no title-bar controls.
        QVERIFY2(dialog->windowFlags() & Qt::Tool, "a tool window, kept out of the taskbar");
        QVERIFY(!(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    }

    // Every label's text fits its box in the fonts the program maps the Windows names to.
    void labelsAreNotClipped_data() { addWindowRows(); }
    void labelsAreNotClipped()
    {
        QFETCH(QString, window);
        RecordingMainWindow main;
        std::unique_ptr<QDialog> dialog(makerOf(window)(&main));
        const auto labels = dialog->findChildren<QLabel*>();
        // Instruction and Form6 may have no QLabel at all, but the other two must have at least
        // one.
        QVERIFY(!labels.isEmpty() || window == QLatin1String("Instruction") || window == QLatin1String("Form6"));
        for (QLabel* label : labels) {
            const QString text = label->text();
            // Empty labels have nothing to clip and are skipped.
            if (text.isEmpty())
                continue;
            // The width of the text as laid out, the height of its ink.
            const QSize needed(label->fontMetrics().horizontalAdvance(text),
                               label->fontMetrics().tightBoundingRect(text).height());
            // A failure names the label and both sizes, for example "needs 120×14, has 100×16", so
            // the label that overflows can be found.
            QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                     qPrintable(QStringLiteral("%1 «%2» needs %3×%4, has %5×%6")
                                    .arg(label->objectName(), text)
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(label->width())
                                    .arg(label->height())));
            // A label that fits its text must still lie at least partly inside the dialog.
            QVERIFY2(dialog->rect().intersects(label->geometry()), qPrintable(label->objectName()));
        }
    }

    void aboutAuthorShowsTheAuthorsAddress()
    {
        // The address is read from this variable when the window is built, so it is set first.
        ScopedEnvironment mail("QORVEL_AUTHOR_EMAIL", "someone@author.test");
        RecordingMainWindow main;
        aboutmeform window(main.dataFolder(), &main);
        auto* box = child<QLineEdit>(&window, QStringLiteral("Text1"));
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("someone@author.test"));
        QVERIFY(box->isReadOnly());
    }

    void aboutAuthorOkTurnsBlueAndCloses()
    {
        RecordingMainWindow main;
        aboutmeform window(main.dataFolder(), &main);
        auto* ok = child<LinkLabel>(&window, QStringLiteral("Label9"));
        QVERIFY(ok);
        QColor colourWhenClosing;
        // The colour is captured inside the accepted handler, at the moment the dialog closes.
        connect(&window, &QDialog::accepted, this, [&] { colourWhenClosing = ok->currentColor(); });
        // exec blocks in its own event loop, so the click is queued to run inside that loop; a
        // click sent before exec would come too early.
        QTimer::singleShot(0, ok, [ok] { QTest::mouseClick(ok, Qt::LeftButton, {}, QPoint(3, 3)); });
        QCOMPARE(window.exec(), int(QDialog::Accepted));
        // The link is blue at the moment the dialog is accepted.
        QCOMPARE(colourWhenClosing, QColor(0, 0, 255));
    }

    void instructionsScrollAndClose()
    {
        RecordingMainWindow main;
        Instruction window(main.dataFolder(), &main);
        window.show();
        // Waiting for exposure lets layout finish, so the scrollbar's visibility reflects the real
        // text length.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* text = child<QPlainTextEdit>(&window, QStringLiteral("Text1"));
        QVERIFY(text);
        QVERIFY(text->isReadOnly());
        QVERIFY(text->toPlainText().startsWith(QStringLiteral("السلام عليكم ورحمة الله وبركاته")));
        QVERIFY2(text->verticalScrollBar()->isVisible(), "the long text scrolls");
        // The text is drawn in navy, RGB 0,0,128.
        QCOMPARE(text->palette().color(QPalette::Text), QColor(0, 0, 128));
        auto* thanks = child<Command>(&window, QStringLiteral("LumoButtonV21"));
        QVERIFY(thanks);
        QCOMPARE(thanks->Caption(), QStringLiteral("وشكراً"));
        // The signal is emitted directly rather than by a mouse click; the window must hide and
        // report Accepted.
        emit thanks->Click();
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }
};

QORVEL_TEST(InfoWindowsTest)
#include "info_windows_test.moc"
