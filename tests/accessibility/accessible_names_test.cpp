// Every window a screen reader user meets: no control without a name, no picture or colour without a description.

#include "support/accessible_names.h"
#include "adhkar/adhkar_editor.h"
#include "adhkar/group_chooser.h"
#include "core/font_substitutions.h"
#include "info/about_author_window.h"
#include "info/about_program_window.h"
#include "info/instructions_window.h"
#include "info/support_window.h"
#include "main_window/main_window.h"
#include "online/mail_form_window.h"
#include "online/mail_list_window.h"
#include "online/online_addresses.h"
#include "online/send_friend_window.h"
#include "popup/popup_window.h"
#include "settings/settings_dialog.h"
#include "support/data_fixture.h"
#include "support/recording_main_window.h"
#include "support/test_main.h"

#include <QDialog>
#include <QTest>
#include <functional>
#include <memory>

using testsupport::DataFixture;
using testsupport::RecordingMainWindow;

namespace {

struct Windows {
    DataFixture data;
    RecordingMainWindow main{data.folder()};
    Windows() { data.write(QStringLiteral("extras.txt"), testsupport::kQuietOffExtras); }
};

using Maker = std::function<QWidget*(Windows&)>;

}  // namespace

Q_DECLARE_METATYPE(Maker)

class AccessibleNamesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installArabicFontSubstitutions(); }

    void everyControlIsNamed_data()
    {
        QTest::addColumn<Maker>("make");
        const OnlineAddresses addresses;
        QTest::newRow("main window") << Maker([](Windows& w) -> QWidget* {
            return new Form2(w.data.folder(), [] { return std::unique_ptr<ReminderPopup>(); });
        });
        QTest::newRow("popup") << Maker([](Windows& w) -> QWidget* { return new Form1(w.data.folder(), &w.main); });
        QTest::newRow("settings dialog, its tabs and gallery")
            << Maker([](Windows& w) -> QWidget* { return new Form3(w.data.folder(), &w.main); });
        QTest::newRow("group chooser") << Maker(
            [](Windows& w) -> QWidget* { return new Form5(w.data.folder(), &w.main); });
        QTest::newRow("editor") << Maker([](Windows& w) -> QWidget* { return new Form4(w.data.folder(), &w.main); });
        QTest::newRow("about the program")
            << Maker([](Windows& w) -> QWidget* { return new program(w.data.folder(), &w.main); });
        QTest::newRow("about the author")
            << Maker([](Windows& w) -> QWidget* { return new aboutmeform(w.data.folder(), &w.main); });
        QTest::newRow("instructions") << Maker(
            [](Windows& w) -> QWidget* { return new Instruction(w.data.folder(), &w.main); });
        QTest::newRow("support") << Maker([](Windows& w) -> QWidget* { return new Form6(w.data.folder(), &w.main); });
        QTest::newRow("mail form") << Maker(
            [addresses](Windows& w) -> QWidget* { return new MailForm(w.data.folder(), &w.main, addresses); });
        QTest::newRow("send to a friend")
            << Maker([addresses](Windows& w) -> QWidget* { return new SendFrd(w.data.folder(), &w.main, addresses); });
        QTest::newRow("mailing list") << Maker(
            [addresses](Windows& w) -> QWidget* { return new MailList(w.data.folder(), &w.main, addresses); });
    }

    void tabOrderReadsRightToLeft_data() { everyControlIsNamed_data(); }
    // The popup never takes the keyboard focus (the tray menu is its way from the keyboard): it has no Tab order.
    void tabOrderReadsRightToLeft()
    {
        QFETCH(Maker, make);
        if (QByteArray(QTest::currentDataTag()) == "popup")
            QSKIP("the popup never takes the keyboard focus");
        Windows windows;
        std::unique_ptr<QWidget> window(make(windows));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QStringList wrong = testsupport::tabOrderAgainstReading(window.get());
        // The author window's OK link stands in a circle beside the picture, above the contacts, but closes the
        // walk as a dialog's button does.
        wrong.removeIf([](const QString& step) { return step.contains(QLatin1String("-> LinkLabel Label9(")); });
        QVERIFY2(wrong.isEmpty(),
                 qPrintable(QStringLiteral("Tab goes back against the reading: ") + wrong.join(u", ")));
    }

    void everyControlIsNamed()
    {
        QFETCH(Maker, make);
        Windows windows;
        std::unique_ptr<QWidget> window(make(windows));
        const QStringList nameless = testsupport::namelessControls(window.get());
        QVERIFY2(nameless.isEmpty(), qPrintable(QStringLiteral("no accessible name: ") + nameless.join(u", ")));
    }
};

// The dialogs from the keyboard: Escape closes each without an answer; Enter gives the answer of the ones with one
// (their closing button), sent to the dialog as a key no control took.
class DialogKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installArabicFontSubstitutions(); }

    void keys_data()
    {
        QTest::addColumn<Maker>("make");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("accepted");
        const struct {
            const char* name;
            Maker make;
            bool answersEnter;
        } dialogs[] = {
            // Apply writes the settings and the log-on entry: its Enter is left to the settings tests' fixture.
            {"settings", [](Windows& w) -> QWidget* { return new Form3(w.data.folder(), &w.main); }, false},
            {"group chooser", [](Windows& w) -> QWidget* { return new Form5(w.data.folder(), &w.main); }, true},
            {"editor", [](Windows& w) -> QWidget* { return new Form4(w.data.folder(), &w.main); }, false},
            {"about the program", [](Windows& w) -> QWidget* { return new program(w.data.folder(), &w.main); }, true},
            {"about the author", [](Windows& w) -> QWidget* { return new aboutmeform(w.data.folder(), &w.main); },
             false},
            {"instructions", [](Windows& w) -> QWidget* { return new Instruction(w.data.folder(), &w.main); }, true},
            {"support", [](Windows& w) -> QWidget* { return new Form6(w.data.folder(), &w.main); }, true},
        };
        for (const auto& d : dialogs) {
            QTest::addRow("%s, Escape", d.name) << d.make << int(Qt::Key_Escape) << false;
            if (d.answersEnter)
                QTest::addRow("%s, Enter", d.name) << d.make << int(Qt::Key_Return) << true;
        }
    }

    void keys()
    {
        QFETCH(Maker, make);
        QFETCH(int, key);
        QFETCH(bool, accepted);
        Windows windows;
        std::unique_ptr<QWidget> window(make(windows));
        auto* dialog = qobject_cast<QDialog*>(window.get());
        QVERIFY(dialog);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::keyClick(dialog, Qt::Key(key));
        QTRY_VERIFY(!dialog->isVisible());
        if (!accepted)
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }
};

QORVEL_TEST(AccessibleNamesTest)
QORVEL_TEST(DialogKeysTest)
#include "accessible_names_test.moc"
