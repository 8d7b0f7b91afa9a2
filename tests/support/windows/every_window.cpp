/*
 * Holds the single table of the program's windows, each row a name and a maker that builds its
 * window on a WindowGround, and gives tests either one maker by name or every row as Qt Test data.
 * The table is built anew at each call, so each test gets fresh makers; the online windows' makers
 * each carry a copy of one OnlineAddresses.
 */
#include "every_window.h"

#include "adhkar/adhkar_editor.h"
#include "adhkar/group_chooser.h"
#include "controls/command_button.h"
#include "info/about_author_window.h"
#include "info/about_program_window.h"
#include "info/instructions_window.h"
#include "info/support_window.h"
#include "main_window/main_window.h"
#include "online/mail_form_window.h"
#include "online/mail_list_window.h"
#include "online/online_addresses.h"
#include "online/send_friend_window.h"
#include "online/update_window.h"
#include "popup/popup_window.h"
#include "settings/settings_dialog.h"

#include <QTest>

namespace testsupport {

namespace {

// The editor after a press of one of its mode buttons, which change its captions.
WindowMaker editorIn(const char* mode)
{
    // Shows the editor, then calls the Click slot of its child Command named `mode` through the
    // meta-object, so this window comes back already shown and switched to that mode.
    return [mode](WindowGround& w) -> QWidget* {
        auto* editor = new Form4(w.data.folder(), &w.main);
        editor->show();
        QMetaObject::invokeMethod(editor->findChild<Command*>(QLatin1String(mode)), "Click");
        return editor;
    };
}

}  // namespace

WindowGround::WindowGround()
{
    // Runs after data and main exist, so the extras file is in place before any maker builds a
    // window on this ground.
    data.write(QStringLiteral("extras.txt"), kQuietOffExtras);
}

QList<NamedWindow> everyWindow()
{
    const OnlineAddresses addresses;
    return {
        {QStringLiteral("main window"),
         [](WindowGround& w) -> QWidget* {
             // The main window gets a popup factory that always yields an empty pointer.
             return new Form2(w.data.folder(), [] { return std::unique_ptr<ReminderPopup>(); });
         }},
        {QStringLiteral("popup"), [](WindowGround& w) -> QWidget* { return new Form1(w.data.folder(), &w.main); }},
        {QStringLiteral("settings dialog, its tabs and gallery"),
         [](WindowGround& w) -> QWidget* { return new Form3(w.data.folder(), &w.main); }},
        {QStringLiteral("group chooser"),
         [](WindowGround& w) -> QWidget* { return new Form5(w.data.folder(), &w.main); }},
        {QStringLiteral("editor"), [](WindowGround& w) -> QWidget* { return new Form4(w.data.folder(), &w.main); }},
        {QStringLiteral("editor, adding"), editorIn("Command2")},
        {QStringLiteral("editor, editing"), editorIn("Command3")},
        {QStringLiteral("editor, deleting"), editorIn("Command4")},
        {QStringLiteral("about the program"),
         [](WindowGround& w) -> QWidget* { return new program(w.data.folder(), &w.main); }},
        {QStringLiteral("about the author"),
         [](WindowGround& w) -> QWidget* { return new aboutmeform(w.data.folder(), &w.main); }},
        {QStringLiteral("instructions"),
         [](WindowGround& w) -> QWidget* { return new Instruction(w.data.folder(), &w.main); }},
        {QStringLiteral("support"), [](WindowGround& w) -> QWidget* { return new Form6(w.data.folder(), &w.main); }},
        {QStringLiteral("update"),
         [addresses](WindowGround& w) -> QWidget* { return new update1(w.data.folder(), &w.main, addresses); }},
        {QStringLiteral("mailing list"),
         [addresses](WindowGround& w) -> QWidget* { return new MailList(w.data.folder(), &w.main, addresses); }},
        {QStringLiteral("send to a friend"),
         [addresses](WindowGround& w) -> QWidget* { return new SendFrd(w.data.folder(), &w.main, addresses); }},
        {QStringLiteral("mail form"),
         [addresses](WindowGround& w) -> QWidget* { return new MailForm(w.data.folder(), &w.main, addresses); }},
    };
}

WindowMaker windowNamed(const QString& name)
{
    // The first row whose name matches exactly gives up its maker, moved out of the temporary
    // table; an unknown name ends the run through qFatal.
    for (NamedWindow& window : everyWindow()) {
        if (window.name == name)
            return std::move(window.make);
    }
    qFatal("no window named %s", qPrintable(name));
}

void addWindowRows(const QStringList& leftOut)
{
    // The column must exist before any row; left-out names that match no row are ignored.
    QTest::addColumn<WindowMaker>("make");
    for (const NamedWindow& window : everyWindow()) {
        if (!leftOut.contains(window.name))
            QTest::newRow(qPrintable(window.name)) << window.make;
    }
}

}  // namespace testsupport
