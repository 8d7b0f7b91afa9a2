/*
 * Checks that every name the instructions text quotes in double quotes is a caption the user can
 * find on the screen. It gathers captions into one set from several sources: the main window after
 * its first showing and its tray menu, the windows Form3 and Form5, and the editor Form4 in each
 * of three modes. Every caption is reduced by quotable. Each quoted span of
 * infotexts::instructions() is then reduced the same way and looked up in that set. The test fails
 * if no quote is found, and it lists every quote that matches no caption.
 */
#include "adhkar/adhkar_editor.h"
#include "adhkar/group_chooser.h"
#include "controls/command_button.h"
#include "core/text_codec.h"
#include "info/info_texts.h"
#include "main_window/main_window.h"
#include "settings/settings_dialog.h"
#include "support/data_fixture.h"
#include "support/message_recorder.h"
#include "support/recording_main_window.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

namespace {

// A caption as a sentence quotes it: without the colon some captions end in.
QString quotable(const QString& caption)
{
    // Trimmed before the colon test so that "Name: " still loses its colon, and trimmed again
    // after, so "Name :" becomes "Name :", then "Name ", then "Name".
    QString c = caption.trimmed();
    if (c.endsWith(u':'))
        c.chop(1);
    return c.trimmed();
}

// Every caption a user reads in the window and its menus.
QSet<QString> captionsOf(const QWidget& window)
{
    // The window title comes first; the kinds of child below are the ones whose text a user reads.
    // findChildren searches the whole tree by default, so controls nested in other widgets and
    // actions owned by menus under the window are included.
    QStringList all{window.windowTitle()};
    for (const QAction* a : window.findChildren<QAction*>())
        all << a->text();
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>())
        all << b->text();
    // Command's Caption() is collected separately from any QAbstractButton text, so a command
    // button is found by either.
    for (const Command* c : window.findChildren<Command*>())
        all << c->Caption();
    for (const QLabel* l : window.findChildren<QLabel*>())
        all << l->text();
    for (const QGroupBox* g : window.findChildren<QGroupBox*>())
        all << g->title();
    for (const QTabWidget* t : window.findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i)
            all << t->tabText(i);
    // A set: a caption seen in several windows or modes counts once, and both sides of the lookup
    // pass through quotable, so a trailing colon or blanks never decide a match.
    QSet<QString> captions;
    for (const QString& c : all)
        captions.insert(quotable(c));
    return captions;
}

}  // namespace

// The instructions quote the program's captions: each quoted name must be one the user finds on the screen.
class InstructionsCaptionsTest : public QObject {
    Q_OBJECT
private slots:
    void everyQuotedNameIsACaption()
    {
        testsupport::DataFixture data;
        // Gives the windows a group file with one entry and a chosen group to read when they are
        // built.
        data.write("mor10.txt", textcodec::encode(u"سبحان الله|pkdk\r\n"_qs));
        data.write("option.txt", "2\r\n");
        testsupport::RecordingMainWindow link(data.folder());
        // Set to Morning to agree with option.txt's "2"; trayQuickActions shows group 2 becoming
        // ActiveGroup::Morning.
        link.group = ActiveGroup::Morning;
        testsupport::MessageRecorder messages;
        QSet<QString> captions;

        // The popup factory returns an empty pointer, so no reminder popup exists in this test.
        Form2 main(data.folder(), [] { return std::unique_ptr<ReminderPopup>(); });
        main.show();  // its menus and controls are made at the first showing
        // Called only for its effect: the tray menu and its actions exist before the window's
        // captions are gathered.
        main.trayMenu();
        captions += captionsOf(main);
        // Form3 and Form5 are temporaries, read and destroyed within the statement; they are never
        // shown.
        captions += captionsOf(Form3(data.folder(), &link));
        captions += captionsOf(Form5(data.folder(), &link));
        // Kept as a named object because its captions are read again after each mode change below.
        Form4 editor(data.folder(), &link);
        captions += captionsOf(editor);
        // The action button's caption changes with the mode.
        for (void (Form4::*mode)() : {&Form4::Command2_Click, &Form4::Command3_Click, &Form4::Command4_Click}) {
            (editor.*mode)();
            // Each mode's captions are added before Command5_Click runs, and that runs before the
            // next mode is set.
            captions += captionsOf(editor);
            editor.Command5_Click();
        }

        const QString text = infotexts::instructions();
        QStringList unknown;
        int quoted = 0;
        // Each run of non-quote characters between a pair of straight double quotes. Matches do
        // not overlap, so in a "X" b "Y" the captures are X and Y, never the text between them.
        for (const QRegularExpressionMatch& m : QRegularExpression(u"\"([^\"]+)\""_qs).globalMatch(text)) {
            ++quoted;
            if (!captions.contains(quotable(m.captured(1))))
                unknown << m.captured(1);
        }
        // Guards against a text with no quotes, or with other quote marks, passing with nothing
        // checked.
        QVERIFY(quoted > 0);
        // The failure message lists the quoted names as written, before quotable trims them,
        // joined by " | ".
        QVERIFY2(unknown.isEmpty(), qPrintable(u"no such caption: "_qs + unknown.join(u" | "_qs)));
    }
};

// Q_OBJECT declared in a .cpp file needs the moc output included at its end, as the next line
// does.
QORVEL_TEST(InstructionsCaptionsTest)
#include "instructions_captions_test.moc"
