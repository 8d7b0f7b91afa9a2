#include "controls/standard_words.h"
#include "support/test_main.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <memory>

// Qt's Arabic "Cancel" on the buttons of its own dialogs becomes the program's word.
class StandardWordsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!qtArabic_.load(QLocale(QLocale::Arabic), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QSKIP("Qt's Arabic translation is not installed here");
        QApplication::installTranslator(&qtArabic_);
        QApplication::installTranslator(&words_);
    }
    void cleanupTestCase()
    {
        QApplication::removeTranslator(&words_);
        QApplication::removeTranslator(&qtArabic_);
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
        std::unique_ptr<QWidget> window;
        if (dialog == QLatin1String("box"))
            window = std::make_unique<QDialogButtonBox>(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        else if (dialog == QLatin1String("font"))
            window = std::make_unique<QFontDialog>();
        else {
            auto file = std::make_unique<QFileDialog>();
            file->setOption(QFileDialog::DontUseNativeDialog);
            window = std::move(file);
        }
        QStringList captions;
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
    QTranslator qtArabic_;
    StandardWords words_;
};

QORVEL_TEST(StandardWordsTest)
#include "standard_words_test.moc"
