/*
 * Opens the settings window from a fixture with a fixed sc.txt line and shows one view named by an
 * environment variable. "tabN" switches the tab widget to index N and waits. "putme" opens a
 * gallery dialog through Command5, and any other value through Command7. In those cases a timer
 * closes the active modal after the wait and records its object name, which is then compared with
 * the dialog expected.
 */
#include "core/font_substitutions.h"
#include "settings/background_gallery.h"
#include "settings/settings_dialog.h"
#include "settings/settings_fixture.h"
#include "support/test_main.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

// Shows one settings window for a while so it can be looked at: QORVEL_SETTINGS_VIEW=tab0|tab1|tab2|putme|rename
// (QORVEL_SETTINGS_VIEW_MS how long, 4 seconds by default).
class SettingsShowcase : public QObject {
    Q_OBJECT
private slots:
    void view()
    {
        const QString view = qEnvironmentVariable("QORVEL_SETTINGS_VIEW");
        if (view.isEmpty())
            QSKIP("set QORVEL_SETTINGS_VIEW to look at a window");
        installArabicFontSubstitutions();
        SettingsFixture f;
        f.write(QStringLiteral("sc.txt"),
                "1,100,40,\"16\",\"1\",#FALSE#,\"1.jpg\",1,255,#TRUE#,#TRUE#,1,1,12648447\r\n");
        auto form = f.open();
        form->show();
        const int ms = qEnvironmentVariableIntValue("QORVEL_SETTINGS_VIEW_MS") > 0
                           ? qEnvironmentVariableIntValue("QORVEL_SETTINGS_VIEW_MS")
                           : 4000;
        if (view.startsWith(QLatin1String("tab"))) {
            // mid(3) drops "tab", so "tab2" gives index 2. A non-numeric rest gives 0.
            form->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(view.mid(3).toInt());
            QTest::qWait(ms);
            return;
        }
        QString shown;
        // Armed before the click, because the click blocks inside the modal dialog until this
        // timer closes it.
        QTimer::singleShot(ms, [&shown] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shown = modal->objectName();
                modal->close();
            }
        });
        if (view == QLatin1String("putme"))
            form->gallery()->Command5_Click();
        else
            form->gallery()->Command7_Click();
        // An empty name means no modal widget was active when the timer fired.
        QCOMPARE(shown, view == QLatin1String("putme") ? QStringLiteral("putme") : QStringLiteral("ReNameMe"));
    }
};

QORVEL_TEST(SettingsShowcase)
#include "settings_showcase.moc"
