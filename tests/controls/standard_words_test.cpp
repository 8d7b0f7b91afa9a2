/*
 * Tests StandardWords, a QTranslator that answers Qt's "Cancel" with the program's own Arabic word
 * and sends other words to Qt's Arabic qtbase catalogue, which it opens only when first needed.
 * initTestCase skips everything when that catalogue cannot be found. It then installs the member
 * translator app-wide under right-to-left layout, as the program does. cleanupTestCase removes the
 * translator and puts the direction back to automatic. The tests cover when the catalogue opens,
 * what happens when it is missing, and the Cancel captions on the button boxes inside three of
 * Qt's dialogs.
 */
#include "controls/standard_words.h"
#include "support/test_main.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

// Qt's Arabic "Cancel" on the buttons of its own dialogs becomes the program's word; Qt's other words come from
// its Arabic catalogue, opened only once a word is asked for.
class StandardWordsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A throwaway translator checks whether the Arabic qtbase file exists in Qt's translations
        // directory.
        QTranslator probe;
        if (!probe.load(QLocale(QLocale::Arabic), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QSKIP("Qt's Arabic translation is not installed here");
        QVERIFY(!words_.catalogueOpened());
        // As the program does: with the direction left to Qt, installing a translator asks it for the direction.
        QApplication::setLayoutDirection(Qt::RightToLeft);
        QApplication::installTranslator(&words_);
        // The direction query made during installation must be answered without opening the
        // catalogue.
        QVERIFY2(!words_.catalogueOpened(), "installing alone opened the catalogue");
    }
    void cleanupTestCase()
    {
        QApplication::removeTranslator(&words_);
        QApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
    }

    void catalogueOpensAtFirstWord()
    {
        StandardWords words;
        QVERIFY(!words.catalogueOpened());
        // Cancel under QPlatformTheme gets the program's own word and does not need the catalogue.
        QCOMPARE(words.translate("QPlatformTheme", "Cancel"), QStringLiteral("إلغاء"));
        QVERIFY2(!words.catalogueOpened(), "the program's own word needs no catalogue");
        const QString ok = words.translate("QPlatformTheme", "OK");
        QVERIFY(words.catalogueOpened());
        // A non-empty, non-English answer shows the catalogue supplied OK.
        QVERIFY(!ok.isEmpty() && ok != QLatin1String("OK"));
    }

    void missingCatalogueLeavesQtWordsEnglish()
    {
        const QTemporaryDir empty;
        // Pointing at an empty directory means the catalogue cannot be found.
        StandardWords words(empty.path());
        QCOMPARE(words.translate("QPlatformTheme", "OK"), QString());  // Qt then shows its English word
        // The mnemonic ampersand is kept in front of the program's word, even with no catalogue.
        QCOMPARE(words.translate("QPlatformTheme", "&Cancel"), QStringLiteral("&إلغاء"));
    }

    void cancelReadsWhole_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("button box") << "box";
        QTest::newRow("font dialog") << "font";
        QTest::newRow("file dialog") << "file";
    }
    void cancelReadsWhole()
    {
        QFETCH(QString, dialog);
        // Each dialog is built while the translator is installed, so its buttons are captioned
        // through it.
        std::unique_ptr<QWidget> window;
        if (dialog == QLatin1String("box"))
            window = std::make_unique<QDialogButtonBox>(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        else if (dialog == QLatin1String("font"))
            window = std::make_unique<QFontDialog>();
        else {
            auto file = std::make_unique<QFileDialog>();
            // The non-native dialog is built from Qt's own widgets, so its button box exists as a
            // child.
            file->setOption(QFileDialog::DontUseNativeDialog);
            window = std::move(file);
        }
        QStringList captions;
        // findChildren does not include the object itself, so a bare button box is added by hand.
        QList<QDialogButtonBox*> boxes = window->findChildren<QDialogButtonBox*>();
        if (auto* itself = qobject_cast<QDialogButtonBox*>(window.get()))
            boxes << itself;
        for (const QDialogButtonBox* box : boxes) {
            if (const QPushButton* cancel = box->button(QDialogButtonBox::Cancel))
                captions << cancel->text();
        }
        QVERIFY(!captions.isEmpty());
        for (const QString& caption : captions)
            QCOMPARE(caption, QStringLiteral("إلغاء"));
        // Qt's other words stay Qt's.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("إلغاء"));
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "OK") != QLatin1String("OK"));
    }

private:
    // Installed for the whole class in initTestCase and removed in cleanupTestCase.
    StandardWords words_;
};

QORVEL_TEST(StandardWordsTest)
#include "standard_words_test.moc"
