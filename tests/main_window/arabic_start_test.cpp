#include "controls/interface_translation.h"
#include "controls/standard_words.h"
#include "core/recording_popup.h"
#include "main_window/main_window.h"
#include "support/data_fixture.h"
#include "support/test_main.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

// In Arabic the program's own texts go through tr() and come back as they are, and Qt's Arabic catalogue stays
// closed: it is opened only for one of Qt's own words, which most runs never show.
class ArabicStartTest : public QObject {
    Q_OBJECT
private slots:
    void programTextsLeaveQtsCatalogueClosed()
    {
        const InterfaceTranslation translation(interfacelanguage::Language::Arabic);
        const StandardWords* words = translation.standardWords();
        QVERIFY(words);
        testsupport::DataFixture data;
        data.write("extras.txt", testsupport::kQuietOffExtras);
        int popupsAlive = 0;
        Form2 window(data.folder(), [&] { return std::make_unique<RecordingPopup>(&popupsAlive); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (QMenu* menu : window.findChildren<QMenu*>())
            QVERIFY(!menu->actions().isEmpty());
        QCOMPARE(window.windowTitle(), QStringLiteral(" Qorvel - الإصدار الرابع "));
        const auto* label = window.findChild<QLabel*>(QStringLiteral("Label5"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("حالة البرنامج :"));
        QVERIFY2(!words->catalogueOpened(), "a text of the program opened Qt's Arabic catalogue");

        // One of Qt's own words does open it: the check above can fail.
        QVERIFY(!QCoreApplication::translate("QPlatformTheme", "OK").isEmpty());
        QVERIFY(words->catalogueOpened());
    }
};

QORVEL_TEST(ArabicStartTest)
#include "arabic_start_test.moc"
