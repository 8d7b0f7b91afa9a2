#include "core/settings_record.h"
#include "support/test_main.h"

#include <QTest>

class SettingsRecordTest : public QObject {
    Q_OBJECT
private slots:
    void placeholder() { QCOMPARE(formatSettingsRecord({SettingsField::ofNumber(2)}), QByteArray("2\r\n")); }
};

QORVEL_TEST(SettingsRecordTest)
#include "settings_record_test.moc"
