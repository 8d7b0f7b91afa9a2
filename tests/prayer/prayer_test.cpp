/*
 * Holds one test slot that always passes.
 */
#include "support/test_main.h"
#include <QTest>
class PrayerTest : public QObject {
    Q_OBJECT
private slots:
    void placeholder() { QVERIFY(true); }
};
QORVEL_TEST(PrayerTest)
#include "prayer_test.moc"
