#include "controls/tray_area.h"
#include "support/test_main.h"

#include <QSystemTrayIcon>
#include <QTest>

// The tray icon's tip is made from its source only when it can be seen or is read.
class TrayAreaTest : public QObject {
    Q_OBJECT
private slots:
    void tipIsMadeWhenItCanBeSeen()
    {
        int asked = 0;
        QString state = QStringLiteral("first");
        TrayArea tray(QIcon(), QStringLiteral("fixed"));
        tray.setToolTipSource([&] {
            ++asked;
            return state;
        });
        state = QStringLiteral("second");
        tray.toolTipChanged();
        QCOMPARE(asked, 0);  // hidden: nobody sees it

        tray.setVisible(true);
        QCOMPARE(asked, 1);
        QCOMPARE(tray.toolTip(), QStringLiteral("second"));
        QCOMPARE(asked, 1);  // read again, nothing changed

        state = QStringLiteral("third");
        tray.toolTipChanged();
        QCOMPARE(asked, 2);  // shown: written at once
        QCOMPARE(tray.toolTip(), QStringLiteral("third"));

        tray.setVisible(false);
        state = QStringLiteral("fourth");
        tray.toolTipChanged();
        QCOMPARE(asked, 2);
        QCOMPARE(tray.toolTip(), QStringLiteral("fourth"));  // read while hidden: made then
        QCOMPARE(asked, 3);
    }

    // The flag follows each call at once; the icon leaves the area only when the event loop runs, and not at all
    // when shown again before then, so minimising (true, false, true) never destroys and rebuilds its window.
    void iconLeavesWhenTheLoopRuns_data()
    {
        QTest::addColumn<QList<bool>>("flags");
        QTest::addColumn<QList<bool>>("shownAfterEachCall");
        QTest::addColumn<bool>("shownOnceTheLoopRan");
        QTest::newRow("minimise: true, false, true") << QList{true, false, true} << QList{true, true, true} << true;
        QTest::newRow("exit: true, false") << QList{true, false} << QList{true, true} << false;
        QTest::newRow("false while hidden") << QList{false} << QList{false} << false;
        QTest::newRow("true, false, false") << QList{true, false, false} << QList{true, true, true} << false;
    }
    void iconLeavesWhenTheLoopRuns()
    {
        QFETCH(QList<bool>, flags);
        QFETCH(QList<bool>, shownAfterEachCall);
        QFETCH(bool, shownOnceTheLoopRan);
        TrayArea tray(QIcon(), QStringLiteral("fixed"));
        auto* icon = tray.findChild<QSystemTrayIcon*>();
        QVERIFY(icon);
        for (qsizetype i = 0; i < flags.size(); ++i) {
            tray.setVisible(flags[i]);
            QCOMPARE(tray.visible(), flags[i]);
            QCOMPARE(icon->isVisible(), shownAfterEachCall[i]);
        }
        QCoreApplication::processEvents();
        QCOMPARE(icon->isVisible(), shownOnceTheLoopRan);
        QCOMPARE(tray.visible(), flags.last());
    }

    // Shown again in a later turn, after it left: it comes back.
    void iconComesBackAfterLeaving()
    {
        TrayArea tray(QIcon(), QStringLiteral("fixed"));
        auto* icon = tray.findChild<QSystemTrayIcon*>();
        tray.setVisible(true);
        tray.setVisible(false);
        QCoreApplication::processEvents();
        QVERIFY(!icon->isVisible());
        tray.setVisible(true);
        QVERIFY(icon->isVisible());
    }
};

QORVEL_TEST(TrayAreaTest)
#include "tray_area_test.moc"
