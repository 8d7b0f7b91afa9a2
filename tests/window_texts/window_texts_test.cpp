// Every window reads in the interface's language: in English no Arabic letter is
// left in what the user reads (bar the remembrances), and in Arabic every text is the one the windows always
// showed, kept in arabic_texts.txt.
#include "window_texts.h"

#include "controls/interface_translation.h"
#include "core/font_substitutions.h"
#include "support/test_main.h"
#include "support/windows/every_window.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTest>
#include <functional>
#include <memory>

using testsupport::WindowGround;
using testsupport::WindowMaker;

namespace {

const char* const kSettingsDialog = "settings dialog, its tabs and gallery";

// The objects whose text stays Arabic in English: the basmala heading the author window opens with; in the
// settings, the samples of how a remembrance will look, and Arabic named in its own letters among the languages.
bool staysArabic(const QString& line)
{
    if (line.startsWith(QLatin1String("Label10\t")))
        return true;
    if (QByteArray(QTest::currentDataTag()) != kSettingsDialog)
        return false;
    return line.startsWith(QLatin1String("Label1\ttext\t")) || line.startsWith(QLatin1String("Label8\ttext\t")) ||
           line == QStringLiteral("interfaceLanguage\titem\tالعربية");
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

class WindowTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installArabicFontSubstitutions(); }

    void windows_data() { testsupport::addWindowRows(); }

    void englishHasNoArabicLetter_data() { windows_data(); }
    void englishHasNoArabicLetter()
    {
        QFETCH(WindowMaker, make);
        const InterfaceTranslation english(interfacelanguage::Language::English);
        WindowGround windows;
        std::unique_ptr<QWidget> window(make(windows));
        QStringList arabic;
        for (const QString& line : windowtexts::collect(window.get())) {
            if (windowtexts::hasArabicLetter(line) && !staysArabic(line))
                arabic << line;
        }
        QVERIFY2(arabic.isEmpty(), qPrintable(QStringLiteral("Arabic left in English:\n") + arabic.join(u'\n')));
    }

    // The settings show today's Hijri date and prayer times, and the cities of the machine's zone table: no texts
    // kept once can stand for them (the settings dialog's own tests check its captions).
    void arabicAsAlways_data() { testsupport::addWindowRows({QString::fromLatin1(kSettingsDialog)}); }
    void arabicAsAlways()
    {
        QFETCH(WindowMaker, make);
        const InterfaceTranslation arabic(interfacelanguage::Language::Arabic);
        WindowGround windows;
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
        QFETCH(WindowMaker, make);
        for (const auto language : {interfacelanguage::Language::Arabic, interfacelanguage::Language::English}) {
            const InterfaceTranslation translation(language);
            WindowGround windows;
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
