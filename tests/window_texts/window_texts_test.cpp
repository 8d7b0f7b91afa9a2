// The group, information and online windows read in the interface's language: in English no Arabic letter is
// left in what the user reads (bar the remembrances), and in Arabic every text is the one the windows always
// showed, kept in arabic_texts.txt.
#include "window_texts.h"

#include "adhkar/adhkar_editor.h"
#include "adhkar/group_chooser.h"
#include "controls/command_button.h"
#include "controls/interface_translation.h"
#include "core/font_substitutions.h"
#include "info/about_author_window.h"
#include "info/about_program_window.h"
#include "info/instructions_window.h"
#include "info/support_window.h"
#include "online/mail_form_window.h"
#include "online/mail_list_window.h"
#include "online/online_addresses.h"
#include "online/send_friend_window.h"
#include "online/update_window.h"
#include "support/data_fixture.h"
#include "support/recording_main_window.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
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

// The editor after a press of one of its mode buttons, which change its captions.
Maker editorIn(const char* mode)
{
    return [mode](Windows& w) -> QWidget* {
        auto* editor = new Form4(w.data.folder(), &w.main);
        editor->show();
        QMetaObject::invokeMethod(editor->findChild<Command*>(QLatin1String(mode)), "Click");
        return editor;
    };
}

// The objects whose text stays Arabic in English: the basmala heading the author window opens with.
bool staysArabic(const QString& line)
{
    return line.startsWith(QLatin1String("Label10\t"));
}

QString fixturePath()
{
    return QStringLiteral(QORVEL_WINDOW_TEXTS_DIR "/arabic_texts.txt");
}

// The fixture: "[window]" lines, each followed by the texts that window shows.
QMap<QString, QStringList> readFixture()
{
    QMap<QString, QStringList> texts;
    QFile file(fixturePath());
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QString window;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line);
        if (text.startsWith(u'[') && text.endsWith(u']'))
            window = text.mid(1, text.size() - 2);
        else if (!text.isEmpty())
            texts[window] << text;
    }
    return texts;
}

}  // namespace

Q_DECLARE_METATYPE(Maker)

class WindowTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installArabicFontSubstitutions(); }

    void windows_data()
    {
        QTest::addColumn<Maker>("make");
        const OnlineAddresses addresses;
        QTest::newRow("group chooser") << Maker(
            [](Windows& w) -> QWidget* { return new Form5(w.data.folder(), &w.main); });
        QTest::newRow("editor") << Maker([](Windows& w) -> QWidget* { return new Form4(w.data.folder(), &w.main); });
        QTest::newRow("editor, adding") << editorIn("Command2");
        QTest::newRow("editor, editing") << editorIn("Command3");
        QTest::newRow("editor, deleting") << editorIn("Command4");
        QTest::newRow("about the program")
            << Maker([](Windows& w) -> QWidget* { return new program(w.data.folder(), &w.main); });
        QTest::newRow("about the author")
            << Maker([](Windows& w) -> QWidget* { return new aboutmeform(w.data.folder(), &w.main); });
        QTest::newRow("instructions") << Maker(
            [](Windows& w) -> QWidget* { return new Instruction(w.data.folder(), &w.main); });
        QTest::newRow("support") << Maker([](Windows& w) -> QWidget* { return new Form6(w.data.folder(), &w.main); });
        QTest::newRow("update") << Maker(
            [addresses](Windows& w) -> QWidget* { return new update1(w.data.folder(), &w.main, addresses); });
        QTest::newRow("mailing list") << Maker(
            [addresses](Windows& w) -> QWidget* { return new MailList(w.data.folder(), &w.main, addresses); });
        QTest::newRow("send to a friend")
            << Maker([addresses](Windows& w) -> QWidget* { return new SendFrd(w.data.folder(), &w.main, addresses); });
        QTest::newRow("mail form") << Maker(
            [addresses](Windows& w) -> QWidget* { return new MailForm(w.data.folder(), &w.main, addresses); });
    }

    void englishHasNoArabicLetter_data() { windows_data(); }
    void englishHasNoArabicLetter()
    {
        QFETCH(Maker, make);
        const InterfaceTranslation english(interfacelanguage::Language::English);
        Windows windows;
        std::unique_ptr<QWidget> window(make(windows));
        QStringList arabic;
        for (const QString& line : windowtexts::collect(window.get())) {
            if (windowtexts::hasArabicLetter(line) && !staysArabic(line))
                arabic << line;
        }
        QVERIFY2(arabic.isEmpty(), qPrintable(QStringLiteral("Arabic left in English:\n") + arabic.join(u'\n')));
    }

    void arabicAsAlways_data() { windows_data(); }
    void arabicAsAlways()
    {
        QFETCH(Maker, make);
        const InterfaceTranslation arabic(interfacelanguage::Language::Arabic);
        Windows windows;
        std::unique_ptr<QWidget> window(make(windows));
        const QStringList shown = windowtexts::collect(window.get());
        // QORVEL_WINDOW_TEXTS_DUMP=<file> writes the texts down instead, to make the fixture from a build.
        if (const QByteArray dump = qgetenv("QORVEL_WINDOW_TEXTS_DUMP"); !dump.isEmpty()) {
            QFile file(QString::fromLocal8Bit(dump));
            QVERIFY(file.open(QIODevice::Append));
            file.write("[" + QByteArray(QTest::currentDataTag()) + "]\n" + shown.join(u'\n').toUtf8() + "\n");
            return;
        }
        const QStringList always = readFixture().value(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY2(!always.isEmpty(), "no texts kept for this window");
        QCOMPARE(shown, always);
    }

    // QORVEL_WINDOW_TEXTS_LOOK=<folder>: each window in each language on the screen, saved as a picture of the
    // X screen for a look (nothing is checked).
    void look_data() { windows_data(); }
    void look()
    {
        const QString folder = qEnvironmentVariable("QORVEL_WINDOW_TEXTS_LOOK");
        if (folder.isEmpty())
            QSKIP("QORVEL_WINDOW_TEXTS_LOOK is not set");
        QFETCH(Maker, make);
        for (const auto language : {interfacelanguage::Language::Arabic, interfacelanguage::Language::English}) {
            const InterfaceTranslation translation(language);
            Windows windows;
            std::unique_ptr<QWidget> window(make(windows));
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            QTest::qWait(300);
            const QString name =
                QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u',') +
                QLatin1String(language == interfacelanguage::Language::English ? "-en.png" : "-ar.png");
            QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QString::number(window->winId()),
                                                         QDir(folder).filePath(name)});
        }
    }
};

QORVEL_TEST(WindowTextsTest)
#include "window_texts_test.moc"
