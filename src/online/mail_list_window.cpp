/*
 * Builds the mailing-list window and subscribes the typed address with one form POST through an
 * HttpTransfer. Command1_Click checks only that the box is not blank, then disables the button,
 * raises the window to show the status row and posts the form. Inet1_StateChanged then writes each
 * state's text into Label4 and ends the exchange on Error or ResponseCompleted.
 */
#include "online/mail_list_window.h"

#include "controls/message_box.h"
#include "controls/window_builder.h"
#include "online/form_requests.h"
#include "online/http_transfer.h"
#include "online/transfer_status.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

MailList::MailList(const DataFolder& folder, MainWindowLink*, const OnlineAddresses& addresses, QWidget* parent)
    : OnlineWindow(folder, addresses,
                   // The designed client area is 1860 high.
                   {"MailList", tr("القائمة البريدية"), true, 3885, kDesignHeight, kDesignHeight - 1860}, parent)
{
    Label1 =
        build::label(this, "Label1", tr("انضم إلى قائمتنا البريدية وسنقوم بمراسلتك حول كل جديد من برامجنا بعون الله "),
                     {120, 120, 3645, 570});
    Label1->setWordWrap(true);
    Label2 = build::label(this, "Label2", tr("إيميلك :"), {2880, 810, 885, 315});
    Text1 = build::lineEdit(this, "Text1", {120, 810, 2700, 315}, Qt::LeftToRight);
    Label2->setBuddy(Text1);  // the caption names the box for a screen reader
    Command1 = build::pushButton(this, "Command1", tr("انضم للقائمة"), {1980, 1290, 1785, 435});
    Command2 = build::pushButton(this, "Command2", tr("إلغاء الأمر"), {120, 1290, 1785, 435});
    // The status row at 1935 twips lies past the 1860-twip designed client area, so it is seen
    // only once the window is raised to kSendingHeight.
    Label5 = build::label(this, "Label5", tr("الحالة : "), {2880, 1935, 885, 300});
    QPalette blue = Label5->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label5->setPalette(blue);
    Label4 = build::label(this, "Label4", QString(), {120, 1950, 2700, 300});
    setStatusRow({Label5, Label4});

    Inet1 = new HttpTransfer(this);
    // The reply's content is not read; with this cap, a reply longer than 64 KiB ends in Error
    // instead of being collected.
    Inet1->setMaxBodySize(HttpTransfer::kMaxFormReplyBytes);
    connect(Inet1, &HttpTransfer::stateChanged, this, &MailList::Inet1_StateChanged);
    connect(Command1, &QPushButton::clicked, this, &MailList::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &MailList::reject);
    build::answerEnter(this, Command1);
}

void MailList::Command1_Click()
{
    if (Text1->text().trimmed().isEmpty()) {
        MessageBoxes::show(this, QMessageBox::Warning, tr("حدث خطأ ...."),
                           tr("يرجى كتابة عنوان إيميلك ... لكي تتم اضافتك للقائمة ."));
        return;
    }
    Command1->setEnabled(false);
    setWindowHeightTwips(kSendingHeight);
    // postForm refuses only while a transfer is under way and then emits nothing, so no later
    // state would re-enable the button.
    if (!Inet1->postForm(addresses().subscriptionScript(), formrequests::subscriptionBody(Text1->text())))
        connectionMessageAndClose();
}

void MailList::Inet1_StateChanged(int state)
{
    // A state with no text for this window leaves Label4 as it was.
    if (const auto text = transferStatusText(PostWindow::MailList, state))
        Label4->setText(*text);
    // Error shrinks the window back and re-enables Command1 for another try. ResponseCompleted
    // comes only with a 2xx reply and closes the window as accepted.
    if (state == int(TransferState::Error)) {
        setWindowHeightTwips(kDesignHeight);
        MessageBoxes::show(this, QMessageBox::Warning, tr("خطأ بالاتصال"),
                           tr("حدث خطأ ... تأكد من اتصالك بالأنترنت ثم عاود المحاولة"));
        Command1->setEnabled(true);
    } else if (state == int(TransferState::ResponseCompleted)) {
        MessageBoxes::show(this, QMessageBox::Information, tr("شكراً جزيلاً ...."),
                           tr("شكراً لانضامكم إلى القائمة البريدية \r\n"
                              "وإن شاء الله سنوافيكم بآخر البرامج والتحديثات"));
        done(QDialog::Accepted);
    }
}

void MailList::abandonTransfer()
{
    Inet1->abandon();
}
