/*
 * Opens one information dialog picked by name from an environment variable and shows it. It can
 * then scroll every text box to its end and, after half a second, fire the Click of the copy
 * button. It waits (5 s unless told otherwise) and then checks that the dialog is still visible.
 * Any name other than the three matched ones opens Form6.
 */
#include "controls/command_button.h"
#include "info/about_author_window.h"
#include "info/about_program_window.h"
#include "info/instructions_window.h"
#include "info/support_window.h"
#include "support/recording_main_window.h"
#include "support/test_main.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <memory>

// For looking at an information window on a real display: QORVEL_INFO_SHOW=<window name> [QORVEL_INFO_SHOW_MS=<ms>];
// QORVEL_INFO_SCROLL_END=1 scrolls the texts to their ends, QORVEL_INFO_COPY=1 presses the copy button.
class InfoShowcase : public QObject {
    Q_OBJECT
private slots:
    void show()
    {
        const QString name = qEnvironmentVariable("QORVEL_INFO_SHOW");
        if (name.isEmpty())
            QSKIP("set QORVEL_INFO_SHOW to a window name to look at it");
        testsupport::RecordingMainWindow main;
        // Declared after main, so the dialog is destroyed before the window it was given as
        // parent.
        std::unique_ptr<QDialog> dialog(windowNamed(name, main));
        dialog->show();
        // Done after show(), so each scroll bar's maximum already reflects the laid-out text.
        if (qEnvironmentVariableIsSet("QORVEL_INFO_SCROLL_END"))
            for (auto* text : dialog->findChildren<QPlainTextEdit*>())
                text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
        if (auto* copy = dialog->findChild<Command*>(QStringLiteral("Command3"));
            copy && qEnvironmentVariableIsSet("QORVEL_INFO_COPY"))
            QTimer::singleShot(500, copy, [copy] { emit copy->Click(); });
        QTest::qWait(qEnvironmentVariableIntValue("QORVEL_INFO_SHOW_MS") > 0
                         ? qEnvironmentVariableIntValue("QORVEL_INFO_SHOW_MS")
                         : 5000);
        QVERIFY(dialog->isVisible());
    }

private:
    static QDialog* windowNamed(const QString& name, testsupport::RecordingMainWindow& main)
    {
        if (name == QLatin1String("program"))
            return new program(main.dataFolder(), &main);
        if (name == QLatin1String("aboutmeform"))
            return new aboutmeform(main.dataFolder(), &main);
        if (name == QLatin1String("Instruction"))
            return new Instruction(main.dataFolder(), &main);
        return new Form6(main.dataFolder(), &main);
    }
};

QORVEL_TEST(InfoShowcase)
#include "info_showcase.moc"
