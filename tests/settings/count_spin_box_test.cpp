/*
 * Drives the settings dialog's minute and word-count spin boxes and a standalone CountSpinBox
 * through set values, typed keys and arrow keys, checking both the value held and the text shown.
 * The data rows cover each Arabic form. One and two have their own words, 3 to 10 take the plural
 * and 11 to 99 the singular. Past 100 the last two digits decide, so 103 reads like 3 and 105 like
 * 5, while 130 and 400 take the singular. Each test builds its own box or SettingsFixture, so no
 * row depends on another.
 */
#include "settings/count_spin_box.h"
#include "settings/settings_dialog.h"
#include "settings_fixture.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

// The number boxes of minutes and words: the noun takes the form the number calls for, and typing a number (in
// either kind of digits) still sets it.
class CountSpinBoxTest : public QObject {
    Q_OBJECT
private slots:
    // Each row names a spin box by its object name, the value to set on it, and the exact text the
    // box must then show.
    void settingsBoxesSayTheCountRight_data()
    {
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("away 1") << QByteArray("awayMinutes") << 1 << u"دقيقة واحدة"_qs;
        QTest::newRow("away 2") << QByteArray("awayMinutes") << 2 << u"دقيقتان"_qs;
        QTest::newRow("away 5") << QByteArray("awayMinutes") << 5 << u"5 دقائق"_qs;
        QTest::newRow("away 15") << QByteArray("awayMinutes") << 15 << u"15 دقيقة"_qs;
        QTest::newRow("away 103") << QByteArray("awayMinutes") << 103 << u"103 دقائق"_qs;
        QTest::newRow("quiet after prayer 1") << QByteArray("quietMinutes") << 1 << u"دقيقة واحدة"_qs;
        QTest::newRow("quiet after prayer 10") << QByteArray("quietMinutes") << 10 << u"10 دقائق"_qs;
        QTest::newRow("quiet after prayer 20") << QByteArray("quietMinutes") << 20 << u"20 دقيقة"_qs;
        QTest::newRow("reading speed 130") << QByteArray("wordsPerMinute") << 130 << u"130 كلمة في الدقيقة"_qs;
        QTest::newRow("reading speed 105") << QByteArray("wordsPerMinute") << 105 << u"105 كلمات في الدقيقة"_qs;
        QTest::newRow("reading speed 400") << QByteArray("wordsPerMinute") << 400 << u"400 كلمة في الدقيقة"_qs;
    }
    void settingsBoxesSayTheCountRight()
    {
        QFETCH(QByteArray, box);
        QFETCH(int, value);
        QFETCH(QString, shown);
        SettingsFixture f;
        auto form = f.open();
        auto* spin = form->findChild<QSpinBox*>(QLatin1String(box));
        QVERIFY(spin);
        // A box lays out its edit field when it shows: on its tab.
        auto* tabs = form->findChild<QTabWidget*>();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(spin))
                tabs->setCurrentIndex(i);
        // The window must be exposed before anything is measured, because the edit field has no
        // settled width until the box is really on screen.
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        spin->setValue(value);
        QCOMPARE(spin->value(), value);
        // Both value and text are compared: a right number with the wrong noun form, or the
        // reverse, fails either way.
        QCOMPARE(spin->text(), shown);
        // Seen whole: the text fits the box's edit field (a line edit keeps two pixels each side).
        const auto* edit = spin->findChild<QLineEdit*>();
        QVERIFY(edit);
        // The 4 is the two margins together. For example, 120 px of text needs an edit at least
        // 124 px wide. On failure, the message prints both widths.
        QVERIFY2(edit->fontMetrics().horizontalAdvance(shown) + 4 <= edit->width(),
                 qPrintable(QStringLiteral("%1 px of text in %2")
                                .arg(edit->fontMetrics().horizontalAdvance(shown))
                                .arg(edit->width())));
    }

    // Each row starts the box at a value, selects all of its text, types over it and presses
    // Return. The value and text after Return are what get checked.
    void typingSetsTheCount_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a number") << 1 << u"7"_qs << 7 << u"7 دقائق"_qs;
        QTest::newRow("Arabic-Indic digits") << 1 << u"١٥"_qs << 15 << u"15 دقيقة"_qs;
        QTest::newRow("2 reads as the dual") << 9 << u"2"_qs << 2 << u"دقيقتان"_qs;
        // Typing 3 then 0 gives 30, which is within 1 to 120. The last 0 would make 300, past the
        // top, so it is refused and 30 stands with its singular form.
        QTest::newRow("a digit past the top is refused") << 1 << u"300"_qs << 30 << u"30 دقيقة"_qs;
        QTest::newRow("letters are refused") << 4 << u"ab"_qs << 4 << u"4 دقائق"_qs;
    }
    void typingSetsTheCount()
    {
        QFETCH(int, start);
        QFETCH(QString, typed);
        QFETCH(int, value);
        QFETCH(QString, shown);
        CountSpinBox box(arabiccount::kMinutes);
        box.setRange(1, 120);
        box.setValue(start);
        box.show();
        box.setFocus();
        box.selectAll();
        // Each character goes as its own key event carrying that text, so Arabic-Indic digits
        // reach the box too. The key code is left unknown because only the text matters.
        for (const QChar c : typed)  // keyClicks knows only ASCII
            QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.value(), value);
        QCOMPARE(box.text(), shown);
    }

    void arrowsStepThroughTheForms()
    {
        CountSpinBox box(arabiccount::kMinutes);
        box.setRange(1, 120);
        box.setValue(1);
        box.show();
        box.setFocus();
        // Collects the text at 1 and after each of three Up presses, so the list spans one, the
        // dual and two plurals. The Down press then checks the step back from 4 to 3.
        QStringList shown{box.text()};
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(&box, Qt::Key_Up);
            shown << box.text();
        }
        QCOMPARE(shown, (QStringList{u"دقيقة واحدة"_qs, u"دقيقتان"_qs, u"3 دقائق"_qs, u"4 دقائق"_qs}));
        QTest::keyClick(&box, Qt::Key_Down);
        QCOMPARE(box.value(), 3);
    }
};

QORVEL_TEST(CountSpinBoxTest)
#include "count_spin_box_test.moc"
