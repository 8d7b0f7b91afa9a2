/*
 * Collects the user's name, the user's e-mail and a friend's e-mail, then posts an invitation form
 * to the web server's invitation script. The constructor lays out the controls in twips and fills
 * the user's two fields from mailform.txt. Command1_Click validates, saves, grows the window to
 * bring the status row into view and posts. Inet1_StateChanged writes each transfer state into the
 * status line and, on completion, either resets for another friend or closes. Command2 previews
 * the invitation, and any close abandons the transfer through OnlineWindow::done.
 */
#include "online/send_friend_window.h"

#include "controls/message_box.h"
#include "controls/window_builder.h"
#include "core/stored_text.h"
#include "online/form_requests.h"
#include "online/http_transfer.h"
#include "online/mail_form_file.h"
#include "online/transfer_status.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SendFrd::SendFrd(const DataFolder& folder, MainWindowLink*, const OnlineAddresses& addresses, QWidget* parent)
    : OnlineWindow(folder, addresses,
                   // The designed client area is 1950 high.
                   {"SendFrd", tr(" ارسال دعوة لصديقك .........."), true, 4395, kDesignHeight, kDesignHeight - 1950},
                   parent),
      text2_(formrequests::invitationTemplate(addresses.siteUrl, addresses.site2Url))
{
    Label1 = build::label(this, "Label1", tr("اسمك :"), {3120, 120, 1155, 315});
    Text4 = build::lineEdit(this, "Text4", {120, 120, 2940, 315}, Qt::RightToLeft);
    Label2 = build::label(this, "Label2", tr("إيميلك :"), {3120, 525, 1155, 315});
    Text3 = build::lineEdit(this, "Text3", {120, 525, 2940, 315}, Qt::LeftToRight);
    Label3 = build::label(this, "Label3", tr("إيميل صديقك :"), {3120, 930, 1155, 315});
    Text1 = build::lineEdit(this, "Text1", {120, 930, 2940, 315}, Qt::LeftToRight);
    Label1->setBuddy(Text4);  // the captions name their boxes for a screen reader
    Label2->setBuddy(Text3);
    Label3->setBuddy(Text1);
    Command1 = build::pushButton(this, "Command1", tr("ارسل الدعوة"), {3075, 1395, 1200, 435});
    Command2 = build::pushButton(this, "Command2", tr("الاطلاع على نص الدعوة"), {1125, 1395, 1905, 435});
    Command3 = build::pushButton(this, "Command3", tr("إلغاء الأمر"), {120, 1395, 960, 435});
    Label5 = build::label(this, "Label5", tr("الحالة  :"), {3120, 2070, 1155, 300});
    // The status text starts empty. At 2040 twips it lies below the 1950-twip client area, so it
    // stays hidden until the window grows.
    Label4 = build::label(this, "Label4", QString(), {120, 2040, 2940, 300});
    setStatusRow({Label5, Label4});

    Inet1 = new HttpTransfer(this);
    // The reply's body is capped at the size that form replies are allowed.
    Inet1->setMaxBodySize(HttpTransfer::kMaxFormReplyBytes);
    connect(Inet1, &HttpTransfer::stateChanged, this, &SendFrd::Inet1_StateChanged);
    connect(Command1, &QPushButton::clicked, this, &SendFrd::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &SendFrd::Command2_Click);
    // Cancel goes through reject, which ends in done() and so abandons any transfer.
    connect(Command3, &QPushButton::clicked, this, &SendFrd::reject);
    build::answerEnter(this, Command1);

    // Only the user's own name and address are restored; the friend's box always starts empty.
    const MailFormEntry remembered = mailformfile::read(folder);
    Text4->setText(remembered.name);
    Text3->setText(remembered.address);
}

void SendFrd::Command1_Click()
{
    // As typed: a box holding only spaces counts as filled.
    if (Text4->text().isEmpty() || Text3->text().isEmpty() || Text1->text().isEmpty()) {
        MessageBoxes::show(this, QMessageBox::Warning, tr("حدث خطأ"), tr(" عفواً ... يجب ملء جميع الحقول"));
        return;
    }
    // The name and the address are remembered in mailform.txt, which can't hold a quote or a line break.
    if (!mailformfile::fitsTheFile(Text4->text()) || !mailformfile::fitsTheFile(Text3->text())) {
        MessageBoxes::show(this, QMessageBox::Warning, tr("حدث خطأ"), mailformfile::doesNotFitMessage());
        return;
    }
    // The names go into mailform.txt and the request in the Arabic code page.
    for (const QLineEdit* box : {Text4, Text3, Text1}) {
        if (!storedtext::fitsCodePage(box->text())) {
            MessageBoxes::show(this, QMessageBox::Warning, tr("حدث خطأ"),
                               storedtext::notInCodePageMessage(tr("أحد الحقول")));
            return;
        }
    }
    QString error;
    // The entry is saved before sending. A failure only warns, and then the send goes on.
    if (!mailformfile::write(folder(), {Text4->text(), Text3->text()}, &error)) {
        // Only the remembering failed; the invitation still goes.
        MessageBoxes::show(this, QMessageBox::Warning, tr("تعذر الحفظ"),
                           tr("تعذر حفظ اسمك وإيميلك في الملف mailform.txt لاستعمالهما في المرة "
                              "القادمة، وستُرسل الدعوة مع ذلك.\r\n") +
                               error);
    }
    // A 2730-twip window gives a 2385-twip client area, which brings the status row at about 2070
    // twips into view.
    setWindowHeightTwips(kSendingHeight);
    // Disabled so that a second click can't start another post. It is re-enabled on an error or
    // when the user chooses another invitation.
    Command1->setEnabled(false);
    const QByteArray body = formrequests::invitationBody(Text1->text(), Text4->text(), Text3->text(), text2_);
    // The body carries the friend's address, the name, the user's address and the template. A
    // false return means the request never started, so the window tells the user and closes.
    if (!Inet1->postForm(addresses().invitationScript(), body))
        connectionMessageAndClose();
}

void SendFrd::Command2_Click()
{
    // The preview's title is the user's name. Its text is the template with that name put in.
    MessageBoxes::show(this, QMessageBox::NoIcon, Text4->text(), formrequests::invitationFor(text2_, Text4->text()));
}

void SendFrd::Inet1_StateChanged(int state)
{
    // A state with no text leaves the status line as it was.
    if (const auto text = transferStatusText(PostWindow::SendFrd, state))
        Label4->setText(*text);
    if (state == int(TransferState::Error)) {
        // The error stays in the status line, and the user may try again at once.
        Command1->setEnabled(true);
        return;
    }
    // Only a completed response goes on; every other state just updates the status line.
    if (state != int(TransferState::ResponseCompleted))
        return;
    const auto answer = MessageBoxes::show(this, QMessageBox::NoIcon, tr("وصلت الدعوة :)"),
                                           tr("تم ارسال الرسالة بنجاح\r\n"
                                              "شكراً لكم لمساعدتكم في نشر البرنامج\r\n"
                                              "وجزاكم الله ألف خير (فالدال على الخير كفاعله).\r\n"
                                              "الآن هل تريد ارسال دعوة جديدة لشخص آخر ؟ "),
                                           QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        // Shrinking back hides the status row again. Only the friend's box is cleared, so the
        // user's name and address stay for the next invitation.
        setWindowHeightTwips(kDesignHeight);
        Text1->clear();
        Command1->setEnabled(true);
    } else {
        // Closes through done(), which also calls abandonTransfer.
        done(QDialog::Accepted);
    }
}

void SendFrd::abandonTransfer()
{
    // Called from done() before the dialog closes.
    Inet1->abandon();
}
