#include "core/interface_language.h"
#include "core/extra_settings.h"
#include "support/test_main.h"

#include <sys/stat.h>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

using interfacelanguage::Choice;
using interfacelanguage::Language;

Q_DECLARE_METATYPE(Choice)
Q_DECLARE_METATYPE(Language)

// The windows' language: the user's choice over the desktop's; the desktop's English only for an English locale,
// so that anyone else keeps the Arabic windows.
class InterfaceLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void fromEnvironment_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<Language>("expected");
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << ""
                                     << "" << Language::Arabic;
        QTest::newRow("LANG English") << ""
                                      << ""
                                      << ""
                                      << "en_US.UTF-8" << Language::English;
        QTest::newRow("LANG Arabic") << ""
                                     << ""
                                     << ""
                                     << "ar_SA.UTF-8" << Language::Arabic;
        QTest::newRow("LANG French: Arabic") << ""
                                             << ""
                                             << ""
                                             << "fr_FR.UTF-8" << Language::Arabic;
        QTest::newRow("LANG C: Arabic") << ""
                                        << ""
                                        << ""
                                        << "C.UTF-8" << Language::Arabic;
        QTest::newRow("LANGUAGE's first entry decides") << "en_GB:ar"
                                                        << ""
                                                        << ""
                                                        << "ar_EG.UTF-8" << Language::English;
        QTest::newRow("LANGUAGE's first entry Arabic") << "ar:en"
                                                       << ""
                                                       << ""
                                                       << "en_US.UTF-8" << Language::Arabic;
        QTest::newRow("LC_ALL over LANG") << ""
                                          << "en_AU.UTF-8"
                                          << ""
                                          << "ar_SA.UTF-8" << Language::English;
        QTest::newRow("LC_ALL over LC_MESSAGES") << ""
                                                 << "de_DE"
                                                 << "en_US"
                                                 << "" << Language::Arabic;
        QTest::newRow("LC_MESSAGES over LANG") << ""
                                               << ""
                                               << "en"
                                               << "ar_SA.UTF-8" << Language::English;
        QTest::newRow("empty LANGUAGE entry: the next variable") << ":en"
                                                                 << ""
                                                                 << ""
                                                                 << "en_US" << Language::English;
    }
    void fromEnvironment()
    {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(Language, expected);
        const QHash<QString, QString> variables = {
            {QStringLiteral("LANGUAGE"), language},
            {QStringLiteral("LC_ALL"), lcAll},
            {QStringLiteral("LC_MESSAGES"), lcMessages},
            {QStringLiteral("LANG"), lang},
        };
        const Language got = interfacelanguage::fromEnvironment(
            [&](const char* name) { return variables.value(QString::fromLatin1(name)); });
        QCOMPARE(got, expected);
    }

    void choiceOverDesktop_data()
    {
        QTest::addColumn<Choice>("choice");
        QTest::addColumn<Language>("desktop");
        QTest::addColumn<Language>("expected");
        QTest::newRow("desktop English") << Choice::Desktop << Language::English << Language::English;
        QTest::newRow("desktop Arabic") << Choice::Desktop << Language::Arabic << Language::Arabic;
        QTest::newRow("Arabic on an English desktop") << Choice::Arabic << Language::English << Language::Arabic;
        QTest::newRow("English on another desktop") << Choice::English << Language::Arabic << Language::English;
    }
    void choiceOverDesktop()
    {
        QFETCH(Choice, choice);
        QFETCH(Language, desktop);
        QFETCH(Language, expected);
        QCOMPARE(interfacelanguage::resolve(choice, desktop), expected);
    }

    // The quick look at extras.txt before the first window finds what the settings' full reading finds.
    void storedChoice_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Choice>("expected");
        QTest::newRow("no key") << QByteArray("quiet_after_prayer=0\r\n") << Choice::Desktop;
        QTest::newRow("english") << QByteArray("a=1\r\ninterface_language=english\r\nb=2\r\n") << Choice::English;
        QTest::newRow("first line, arabic") << QByteArray("interface_language=arabic") << Choice::Arabic;
        QTest::newRow("blanks around") << QByteArray("x=1\r\n  interface_language = english \r\n") << Choice::English;
        QTest::newRow("last good value stands")
            << QByteArray(
                   "interface_language=english\r\ninterface_language=klingon\r\ninterface_language=arabic\r\n"
                   "interface_language=\r\n")
            << Choice::Arabic;
        QTest::newRow("another key's value") << QByteArray("note=interface_language=english\r\n") << Choice::Desktop;
        QTest::newRow("longer key") << QByteArray("interface_language_old=english\r\n") << Choice::Desktop;
        QTest::newRow("empty file") << QByteArray() << Choice::Desktop;
    }
    void storedChoice()
    {
        QFETCH(QByteArray, file);
        QFETCH(Choice, expected);
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("extras.txt"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();
        QCOMPARE(interfacelanguage::storedChoice(path), expected);
        QCOMPARE(extrasettings::read(path).interfaceLanguage, expected);
    }

    // Read before the first window: neither a missing file nor a FIFO in its place may hold the start.
    void missingFileOrFifoIsTheDesktops()
    {
        const QTemporaryDir dir;
        QCOMPARE(interfacelanguage::storedChoice(dir.filePath(QStringLiteral("none.txt"))), Choice::Desktop);
        const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("extras.txt")));
        QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
        QCOMPARE(interfacelanguage::storedChoice(QFile::decodeName(fifo)), Choice::Desktop);
    }

    // Written once chosen, so that the file of one who never chose stays as it was.
    void writtenOnlyOnceChosen()
    {
        ExtraSettings s;
        QVERIFY(!extrasettings::format(s).contains(QLatin1String("interface_language")));
        s.interfaceLanguage = Choice::English;
        const QString text = extrasettings::format(s);
        QVERIFY(text.contains(QLatin1String("interface_language=english\r\n")));
        QCOMPARE(extrasettings::parse(text).interfaceLanguage, Choice::English);
    }
};

QORVEL_TEST(InterfaceLanguageTest)
#include "interface_language_test.moc"
