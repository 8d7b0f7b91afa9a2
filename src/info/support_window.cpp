/*
 * Builds the centred support dialog: support text in green, plus close, invite and copy buttons.
 * Close accepts the dialog. Invite hides this dialog, asks the main-window link to open the
 * send-to-friend window, then accepts. Copy puts the advertisement post on the clipboard and
 * reports the outcome in a message box.
 */
#include "info/support_window.h"

#include "controls/command_button.h"
#include "controls/message_box.h"
#include "controls/window_builder.h"
#include "controls/window_placement.h"
#include "info/clipboard_copy.h"
#include "info/info_texts.h"
#include "info/info_widgets.h"
#include "shell/app_window.h"
#include "shell/main_window_link.h"

Form6::Form6(const DataFolder&, MainWindowLink* main, QWidget* parent)
    : QDialog(parent), main_(main), Text2_(infotexts::advertisementPost())
{
    build::toolWindow(this, tr("*** دعم البرنامج ونشرهِ ***"), {4590, 3360});
    setFont(build::designFont());
    setObjectName(QStringLiteral("Form6"));
    initInfoResources();
    placement::centreOnScreen(this);

    infowidgets::addReadOnlyText(this, "Text1", infotexts::support(), {120, 120, 4335, 2655}, Qt::AlignRight, true,
                                 QColor(0, 128, 0));

    auto* close = build::button(this, "Command1", tr("وشكراً جزيلاً"), {3225, 2880, 1245, 375});
    connect(close, &Command::Click, this, &QDialog::accept);
    build::answerEnter(this, close);
    auto* invite = build::button(this, "Command2", tr("أرسل البرنامج لصديق"), {1545, 2880, 1680, 375});
    connect(invite, &Command::Click, this, &Form6::Command2_Click);
    auto* copy = build::button(this, "Command3", tr("نسخ الموضوع"), {135, 2880, 1410, 375});
    connect(copy, &Command::Click, this, &Form6::Command3_Click);
}

void Form6::Command2_Click()
{
    // This window steps aside while the invitation is open and closes when that one does.
    hide();
    // With no main-window link nothing opens, but the dialog still closes.
    if (main_)
        main_->showWindow(AppWindow::SendFrd);
    accept();
}

void Form6::Command3_Click()
{
    // A false result means the clipboard could not be written. The error box asks the user to
    // retry, and the success message is skipped.
    if (!copyTextForArabicPaste(Text2_)) {
        MessageBoxes::show(this, QMessageBox::Critical, tr("تعذّر النسخ"),
                           tr("تعذّر نقل النص إلى الحافظة، فقد يكون برنامج آخر يستخدمها الآن.\r\n"
                              "أغلق البرنامج الآخر أو انتظر قليلاً، ثم اضغط \"نسخ الموضوع\" مرة أخرى."));
        return;
    }
    MessageBoxes::show(this, QMessageBox::Information, tr("تمت العملية بنجاح"),
                       tr("لقد تم نقل النص كاملاً إلى الحافظة \r\n"
                          "كل ما عليك فعله الآن هو الذهاب الى المكان المطلوب وعمل لصق وسيظهر لديك النص "
                          "كاملا"));
}
