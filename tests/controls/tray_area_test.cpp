#include "controls/tray_area.h"
#include "support/test_main.h"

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
};

QORVEL_TEST(TrayAreaTest)
#include "tray_area_test.moc"
