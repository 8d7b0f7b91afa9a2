/*
 * Tests how interfacelanguage picks Arabic or English for the windows, and how extrasettings
 * stores the user's pick. fromEnvironment reads the locale variables through a lookup callback, so
 * each row feeds a QHash instead of touching the process environment. resolve then lets an
 * explicit Choice override the desktop's Language. The last slot formats and parses an
 * ExtraSettings to show that the interface_language key appears only once a choice is made.
 */
#include "core/interface_language.h"
#include "core/extra_settings.h"
#include "support/test_main.h"

#include <QHash>
#include <QTest>

using interfacelanguage::Choice;
using interfacelanguage::Language;

// Registering both enums lets them travel in QTest columns and QFETCH.
Q_DECLARE_METATYPE(Choice)
Q_DECLARE_METATYPE(Language)

// The windows' language: the user's choice over the desktop's; the desktop's English only for an English locale,
// so that anyone else keeps the Arabic windows.
class InterfaceLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void fromEnvironment_data()
    {
        // Each row gives LANGUAGE, LC_ALL, LC_MESSAGES and LANG in that order, an empty string
        // meaning unset.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<Language>("expected");
        // The rows fix the lookup: the first set value among LANGUAGE's first entry, LC_ALL,
        // LC_MESSAGES and LANG decides, and only an English locale there gives English; none, C,
        // French or Arabic all give Arabic.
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
        // LANGUAGE is checked before LANG, so its en_GB beats LANG's Arabic locale.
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
        // de_DE in LC_ALL decides even though LC_MESSAGES is English: a non-English winner gives
        // Arabic instead of a search further down for English.
        QTest::newRow("LC_ALL over LC_MESSAGES") << ""
                                                 << "de_DE"
                                                 << "en_US"
                                                 << "" << Language::Arabic;
        QTest::newRow("LC_MESSAGES over LANG") << ""
                                               << ""
                                               << "en"
                                               << "ar_SA.UTF-8" << Language::English;
        // An empty first entry in LANGUAGE does not decide; with ":en" and LANG en_US the result
        // is English.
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
        // The lambda stands in for the environment getter: it takes a C-string name and returns a
        // QString, empty for any name the hash lacks.
        const Language got = interfacelanguage::fromEnvironment(
            [&](const char* name) { return variables.value(QString::fromLatin1(name)); });
        QCOMPARE(got, expected);
    }

    void choiceOverDesktop_data()
    {
        QTest::addColumn<Choice>("choice");
        QTest::addColumn<Language>("desktop");
        QTest::addColumn<Language>("expected");
        // Choice::Desktop passes the desktop's language through; an explicit Arabic or English
        // wins over it either way.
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

    // Written once chosen, so that the file of one who never chose stays as it was.
    void writtenOnlyOnceChosen()
    {
        // A default ExtraSettings holds no choice, so format leaves the key out and an untouched
        // file keeps its old lines.
        ExtraSettings s;
        QVERIFY(!extrasettings::format(s).contains(QLatin1String("interface_language")));
        s.interfaceLanguage = Choice::English;
        const QString text = extrasettings::format(s);
        // The key is written as a lowercase value ending in CRLF, and parse turns that text back
        // into the same Choice.
        QVERIFY(text.contains(QLatin1String("interface_language=english\r\n")));
        QCOMPARE(extrasettings::parse(text).interfaceLanguage, Choice::English);
    }
};

QORVEL_TEST(InterfaceLanguageTest)
#include "interface_language_test.moc"
