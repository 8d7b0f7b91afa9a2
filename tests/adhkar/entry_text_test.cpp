/*
 * Tests the entrytext helpers behind the editor's input box. linesOfInput requires splitLines and
 * CountLines to agree, with CR LF, LF and CR each taken as one line end. problemOfEntry maps
 * sample texts to the Problem they should raise, and sends accepted ones through listfile's line
 * format and back. problemOfSeveralLines checks which problem and line are reported.
 * showsWholeInReminder checks the fit-in-popup measure for a named font.
 */
#include "adhkar/entry_text.h"
#include "core/list_file.h"
#include "support/test_main.h"

#include <QTest>

// Reading the editor's input box: line counts, line cutting, and which texts can be stored as one entry.
class EntryTextTest : public QObject {
    Q_OBJECT
private slots:
    void linesOfInput_data();
    void linesOfInput();
    void problemOfEntry_data();
    void problemOfEntry();
    void problemOfSeveralLines();
    void showsWholeInReminder_data();
    void showsWholeInReminder();
};

void EntryTextTest::linesOfInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    // An empty input still counts as one empty line, so CountLines gives 1 here, not 0.
    QTest::newRow("empty") << QString() << QStringList{QString()};
    QTest::newRow("one line") << u"سبحان الله"_qs << QStringList{u"سبحان الله"_qs};
    QTest::newRow("CR LF") << u"سبحان الله\r\nالحمد لله"_qs << QStringList{u"سبحان الله"_qs, u"الحمد لله"_qs};
    QTest::newRow("LF") << u"a\nb"_qs << QStringList{u"a"_qs, u"b"_qs};
    QTest::newRow("CR") << u"a\rb"_qs << QStringList{u"a"_qs, u"b"_qs};
    QTest::newRow("mixed") << u"a\r\nb\nc\rd"_qs << QStringList{u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs};
    // A trailing line end is not dropped; it opens one more, empty, line.
    QTest::newRow("trailing CR LF") << u"a\r\n"_qs << QStringList{u"a"_qs, QString()};
    // Only CR followed by LF is one end. LF then CR is two ends, so "a\n\rb" gives three lines
    // with an empty one between.
    QTest::newRow("LF CR is two ends") << u"a\n\rb"_qs << QStringList{u"a"_qs, QString(), u"b"_qs};
    QTest::newRow("line ends alone") << u"\r\n\r\n"_qs << QStringList{QString(), QString(), QString()};
    QTest::newRow("not trimmed") << u"  a  \r\n b"_qs << QStringList{u"  a  "_qs, u" b"_qs};
}

void EntryTextTest::linesOfInput()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(entrytext::splitLines(text), lines);
    // The count is checked against the expected list's size, so both functions must split the same
    // way.
    QCOMPARE(CountLines(text), lines.size());
}

void EntryTextTest::problemOfEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("problem");

    using P = entrytext::Problem;
    QTest::newRow("plain") << u"سُبْحَانَ اللَّهِ وَبِحَمْدِهِ"_qs << int(P::None);
    // Dash, equals, colon and middle dot are accepted on their own. Only brackets together with
    // equals, as in a later row, raise BracketsAndEquals.
    QTest::newRow("dash, equals, colon, middle dot") << u"الحمد لله - كثيرا = 33 : ·"_qs << int(P::None);
    QTest::newRow("brackets alone") << u"[1]-[سبحان الله]"_qs << int(P::None);
    QTest::newRow("spaces around") << u"  سبحان الله  "_qs << int(P::None);
    QTest::newRow("LF") << u"a\nb"_qs << int(P::LineBreak);
    QTest::newRow("CR") << u"a\rb"_qs << int(P::LineBreak);
    QTest::newRow("trailing line end") << u"سبحان الله\r\n"_qs << int(P::LineBreak);
    QTest::newRow("bar") << u"a|b"_qs << int(P::Bar);
    QTest::newRow("brackets and equals") << u"[1]-[سبحان الله=33]"_qs << int(P::BracketsAndEquals);
    QTest::newRow("Uthmani small high meem") << u"مِنۢ"_qs << int(P::NotInCodePage);
    QTest::newRow("ornate parenthesis") << u"﴿الحمد لله﴾"_qs << int(P::NotInCodePage);
    QTest::newRow("empty") << QString() << int(P::Empty);
    QTest::newRow("spaces") << u"   "_qs << int(P::Empty);
    QTest::newRow("Farsi yeh") << u"خدای بزرگ"_qs << int(P::NotInCodePage);
    QTest::newRow("emoji") << u"سبحان الله 🌙"_qs << int(P::NotInCodePage);
    QTest::newRow("alef wasla") << u"ٱلْحَمْدُ"_qs << int(P::NotInCodePage);
    // Exactly kMaxEntryLength characters passes and one more is TooLong, so the limit is
    // inclusive.
    QTest::newRow("longest that is kept") << QString(entrytext::kMaxEntryLength, u'ب') << int(P::None);
    QTest::newRow("one character longer") << QString(entrytext::kMaxEntryLength + 1, u'ب') << int(P::TooLong);
    QTest::newRow("1 MB") << QString(1024 * 1024, u'ب') << int(P::TooLong);
}

void EntryTextTest::problemOfEntry()
{
    QFETCH(QString, entry);
    QFETCH(int, problem);
    const entrytext::Problem found = entrytext::problemOf(entry);
    QCOMPARE(int(found), problem);
    // Formatting then parsing an accepted entry must return it trimmed. Spaces at the ends are the
    // only change the file format may make, so "  سبحان الله  " comes back without them.
    if (found == entrytext::Problem::None) {
        // What passes must come back from the file as typed, spaces at the ends aside.
        QCOMPARE(listfile::parseEntryLine(listfile::formatEntryLine(entry)), std::optional(entry.trimmed()));
    } else {
        // Every rejected text must have a non-empty message to show the user.
        QVERIFY(!entrytext::messageFor(found).isEmpty());
    }
}

void EntryTextTest::problemOfSeveralLines()
{
    // Empty and all-space lines raise no problem among several lines, although such a text alone
    // is Problem::Empty.
    const auto none = entrytext::problemOfLines({u"a"_qs, QString(), u"   "_qs, u"b"_qs});
    QCOMPARE(int(none.problem), int(entrytext::Problem::None));

    // Only the first problem is reported: the bar on the third line, not the brackets with equals
    // on the fourth. Lines count from 1.
    const auto bar = entrytext::problemOfLines({u"a"_qs, QString(), u"b|c"_qs, u"x]-[y=z"_qs});
    QCOMPARE(int(bar.problem), int(entrytext::Problem::Bar));
    QCOMPARE(bar.line, 3);
}

// The editor warns before storing what the popup can't show whole; it must measure as the popup draws, so a
// long word the popup breaks across lines is no reason to warn.
void EntryTextTest::showsWholeInReminder_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("whole");

    QString longText;
    // The phrase is repeated until the text has at least 1500 characters.
    while (longText.size() < 1500)
        longText += u"سبحان الله وبحمده سبحان الله العظيم "_qs;
    QTest::newRow("short") << u"سبحان الله وبحمده"_qs << true;
    QTest::newRow("far longer than the box") << longText.trimmed() << false;
    // 150 copies of one letter form a single unbroken word, which the popup breaks across lines
    // and still shows whole.
    QTest::newRow("one word wider than the box") << QString(150, QChar(u'ب')) << true;
    // One letter repeated past kMaxEntryLength is expected not to show whole, even though a
    // shorter unbroken word does.
    QTest::newRow("longer than any entry") << QString(entrytext::kMaxEntryLength + 1, QChar(u'a')) << false;
}

void EntryTextTest::showsWholeInReminder()
{
    QFETCH(QString, entry);
    QFETCH(bool, whole);
    // The font name is passed in so the measure uses the same font the popup draws with.
    QCOMPARE(entrytext::showsWholeInReminder(entry, u"MS Sans Serif"_qs), whole);
}

QORVEL_TEST(EntryTextTest)
#include "entry_text_test.moc"
