#pragma once
// The windows the main window opens from its menus and buttons, each shown modally.

enum class AppWindow {
    MailForm,     // message to the author
    SendFrd,      // invite a friend
    MailList,     // mailing list
    Form5,        // group chooser
    Form3,        // settings dialog
    update1,      // update check
    Instruction,  // instructions
    Form6,        // support and spread
    program,      // about the program
    aboutmeform,  // about the author
};

// Every window of the catalogue, for what must hold of each of them.
inline constexpr AppWindow kEveryAppWindow[] = {
    AppWindow::MailForm, AppWindow::SendFrd,     AppWindow::MailList, AppWindow::Form5,   AppWindow::Form3,
    AppWindow::update1,  AppWindow::Instruction, AppWindow::Form6,    AppWindow::program, AppWindow::aboutmeform,
};
