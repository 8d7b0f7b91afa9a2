#include "online/send_friend_window.h"

#include "controls/message_box.h"
#include "controls/twips.h"
#include "core/stored_text.h"
#include "online/form_requests.h"
#include "online/http_transfer.h"
#include "online/mail_form_file.h"
#include "online/online_window_frame.h"
#include "online/transfer_status.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kClientWidth = 4395;
constexpr int kFrame = SendFrd::kDesignHeight - 1950;  // the designed client area is 1950 high

}  // namespace

SendFrd::SendFrd(const DataFolder& folder, MainWindowLink* mainWindow, QWidget* parent)
    : SendFrd(folder, mainWindow, OnlineAddresses::fromSettings(), parent)
{
}

SendFrd::SendFrd(const DataFolder& folder, MainWindowLink* mainWindow, const OnlineAddresses& addresses,
                 QWidget* parent)
    : QDialog(parent),
      folder_(folder),
      mainWindow_(mainWindow),
      addresses_(addresses),
      text2_(formrequests::invitationTemplate(addresses.siteUrl, addresses.site2Url))
{
    onlineframe::setUp(this, QStringLiteral("SendFrd"), QStringLiteral(" ارسال دعوة لصديقك .........."), true);
    onlineframe::setWindowHeight(this, kClientWidth, kDesignHeight, kFrame);

    Label1 =
        onlineframe::label(this, QStringLiteral("Label1"), QStringLiteral("اسمك :"), twips::rect(3120, 120, 1155, 315));
    Text4 = onlineframe::lineEdit(this, QStringLiteral("Text4"), twips::rect(120, 120, 2940, 315), true);
    Label2 = onlineframe::label(this, QStringLiteral("Label2"), QStringLiteral("إيميلك :"),
                                twips::rect(3120, 525, 1155, 315));
    Text3 = onlineframe::lineEdit(this, QStringLiteral("Text3"), twips::rect(120, 525, 2940, 315), false);
    Label3 = onlineframe::label(this, QStringLiteral("Label3"), QStringLiteral("إيميل صديقك :"),
                                twips::rect(3120, 930, 1155, 315));
    Text1 = onlineframe::lineEdit(this, QStringLiteral("Text1"), twips::rect(120, 930, 2940, 315), false);
    Command1 = onlineframe::button(this, QStringLiteral("Command1"), QStringLiteral("ارسل الدعوة"),
                                   twips::rect(3075, 1395, 1200, 435));
    Command2 = onlineframe::button(this, QStringLiteral("Command2"), QStringLiteral("الاطلاع على نص الدعوة"),
                                   twips::rect(1125, 1395, 1905, 435));
    Command3 = onlineframe::button(this, QStringLiteral("Command3"), QStringLiteral("إلغاء الأمر"),
                                   twips::rect(120, 1395, 960, 435));
    Label5 = onlineframe::label(this, QStringLiteral("Label5"), QStringLiteral("الحالة  :"),
                                twips::rect(3120, 2070, 1155, 300));
    Label4 = onlineframe::label(this, QStringLiteral("Label4"), QString(), twips::rect(120, 2040, 2940, 300));

    Inet1 = new HttpTransfer(this);
    Inet1->setMaxBodySize(HttpTransfer::kMaxFormReplyBytes);
    connect(Inet1, &HttpTransfer::stateChanged, this, &SendFrd::Inet1_StateChanged);
    connect(Command1, &QPushButton::clicked, this, &SendFrd::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &SendFrd::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &SendFrd::reject);

    const MailFormEntry remembered = mailformfile::read(folder_);
    Text4->setText(remembered.name);
    Text3->setText(remembered.address);
}

int SendFrd::windowHeightTwips() const
{
    return onlineframe::windowHeight(this, kFrame);
}

void SendFrd::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!centred_) {
        centred_ = true;
        onlineframe::centreOnScreen(this);
    }
}

void SendFrd::Command1_Click()
{
    // As typed: a box holding only spaces counts as filled.
    if (Text4->text().isEmpty() || Text3->text().isEmpty() || Text1->text().isEmpty()) {
        MessageBoxes::show(this, QMessageBox::Warning, QStringLiteral("حدث خطأ"),
                           QStringLiteral(" عفواً ... يجب ملء جميع الحقول"));
        return;
    }
    // The names go into mailform.txt and the request in the Arabic code page.
    for (const QLineEdit* box : {Text4, Text3, Text1}) {
        if (!storedtext::fitsCodePage(box->text())) {
            MessageBoxes::show(this, QMessageBox::Warning, QStringLiteral("حدث خطأ"),
                               storedtext::notInCodePageMessage(QStringLiteral("أحد الحقول")));
            return;
        }
    }
    QString error;
    if (!mailformfile::write(folder_, {Text4->text(), Text3->text()}, &error)) {
        // Only the remembering failed; the invitation still goes.
        MessageBoxes::show(this, QMessageBox::Warning, QStringLiteral("تعذر الحفظ"),
                           QStringLiteral("تعذر حفظ اسمك وإيميلك في الملف mailform.txt لاستعمالهما في المرة "
                                          "القادمة، وستُرسل الدعوة مع ذلك.\r\n") +
                               error);
    }
    onlineframe::setWindowHeight(this, kClientWidth, kSendingHeight, kFrame);
    Command1->setEnabled(false);
    const QByteArray body = formrequests::invitationBody(Text1->text(), Text4->text(), Text3->text(), text2_);
    if (!Inet1->postForm(addresses_.invitationScript(), body))
        connectionMessageAndClose();
}

void SendFrd::Command2_Click()
{
    MessageBoxes::show(this, QMessageBox::NoIcon, Text4->text(), formrequests::invitationFor(text2_, Text4->text()));
}

void SendFrd::Inet1_StateChanged(int state)
{
    if (const auto text = transferStatusText(PostWindow::SendFrd, state))
        Label4->setText(*text);
    if (state != int(TransferState::ResponseCompleted))
        return;
    const auto answer = MessageBoxes::show(this, QMessageBox::NoIcon, QStringLiteral("وصلت الدعوة :)"),
                                           QStringLiteral("تم ارسال الرسالة بنجاح\r\n"
                                                          "شكراً لكم لمساعدتكم في نشر البرنامج\r\n"
                                                          "وجزاكم الله ألف خير (فالدال على الخير كفاعله).\r\n"
                                                          "الآن هل تريد ارسال دعوة جديدة لشخص آخر ؟ "),
                                           QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        onlineframe::setWindowHeight(this, kClientWidth, kDesignHeight, kFrame);
        Text1->clear();
        Command1->setEnabled(true);
    } else {
        done(QDialog::Accepted);
    }
}

void SendFrd::connectionMessageAndClose()
{
    MessageBoxes::show(this, QMessageBox::Warning, QStringLiteral("حدث خطأ ..."),
                       QStringLiteral("يبدو أنك غير متصل بالانترنت ...\r\n"
                                      "يجب عليك الاتصال بالانترنت لنتمكن من ضمك إلى القائمة البريدية\r\n"
                                      "اتصل بالانترنت وعاود المحاولة واذا لم تفلح ... تواصل مع موقع البرنامج"));
    done(QDialog::Rejected);
}

void SendFrd::done(int result)
{
    Inet1->abandon();
    QDialog::done(result);
}
