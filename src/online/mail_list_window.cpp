#include "online/mail_list_window.h"

#include "controls/message_box.h"
#include "controls/twips.h"
#include "online/form_requests.h"
#include "online/http_transfer.h"
#include "online/online_window_frame.h"
#include "online/transfer_status.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kClientWidth = 3885;
constexpr int kFrame = MailList::kDesignHeight - 1860;  // the designed client area is 1860 high

}  // namespace

MailList::MailList(const DataFolder& folder, MainWindowLink* mainWindow, QWidget* parent)
    : MailList(folder, mainWindow, OnlineAddresses::fromSettings(), parent)
{
}

MailList::MailList(const DataFolder&, MainWindowLink* mainWindow, const OnlineAddresses& addresses, QWidget* parent)
    : QDialog(parent), mainWindow_(mainWindow), addresses_(addresses)
{
    onlineframe::setUp(this, QStringLiteral("MailList"), QStringLiteral("القائمة البريدية"), true);
    onlineframe::setWindowHeight(this, kClientWidth, kDesignHeight, kFrame);

    Label1 = onlineframe::label(
        this, QStringLiteral("Label1"),
        QStringLiteral("انضم إلى قائمتنا البريدية وسنقوم بمراسلتك حول كل جديد من برامجنا بعون الله "),
        twips::rect(120, 120, 3645, 570));
    Label1->setWordWrap(true);
    Label2 = onlineframe::label(this, QStringLiteral("Label2"), QStringLiteral("إيميلك :"),
                                twips::rect(2880, 810, 885, 315));
    Text1 = onlineframe::lineEdit(this, QStringLiteral("Text1"), twips::rect(120, 810, 2700, 315), false);
    Command1 = onlineframe::button(this, QStringLiteral("Command1"), QStringLiteral("انضم للقائمة"),
                                   twips::rect(1980, 1290, 1785, 435));
    Command2 = onlineframe::button(this, QStringLiteral("Command2"), QStringLiteral("إلغاء الأمر"),
                                   twips::rect(120, 1290, 1785, 435));
    Label5 = onlineframe::label(this, QStringLiteral("Label5"), QStringLiteral("الحالة : "),
                                twips::rect(2880, 1935, 885, 300));
    QPalette blue = Label5->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label5->setPalette(blue);
    Label4 = onlineframe::label(this, QStringLiteral("Label4"), QString(), twips::rect(120, 1950, 2700, 300));

    Inet1 = new HttpTransfer(this);
    Inet1->setMaxBodySize(HttpTransfer::kMaxFormReplyBytes);
    connect(Inet1, &HttpTransfer::stateChanged, this, &MailList::Inet1_StateChanged);
    connect(Command1, &QPushButton::clicked, this, &MailList::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &MailList::reject);
}

int MailList::windowHeightTwips() const
{
    return onlineframe::windowHeight(this, kFrame);
}

void MailList::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!centred_) {
        centred_ = true;
        onlineframe::centreOnScreen(this);
    }
}

void MailList::Command1_Click()
{
    if (Text1->text().trimmed().isEmpty()) {
        MessageBoxes::show(this, QMessageBox::Warning, QStringLiteral("حدث خطأ ...."),
                           QStringLiteral("يرجى كتابة عنوان إيميلك ... لكي تتم اضافتك للقائمة ."));
        return;
    }
    Command1->setEnabled(false);
    onlineframe::setWindowHeight(this, kClientWidth, kSendingHeight, kFrame);
    if (!Inet1->postForm(addresses_.subscriptionScript(), formrequests::subscriptionBody(Text1->text())))
        connectionMessageAndClose();
}

void MailList::Inet1_StateChanged(int state)
{
    if (const auto text = transferStatusText(PostWindow::MailList, state))
        Label4->setText(*text);
    if (state == int(TransferState::Error)) {
        onlineframe::setWindowHeight(this, kClientWidth, kDesignHeight, kFrame);
        MessageBoxes::show(this, QMessageBox::Warning, QStringLiteral("خطأ بالاتصال"),
                           QStringLiteral("حدث خطأ ... تأكد من اتصالك بالأنترنت ثم عاود المحاولة"));
        Command1->setEnabled(true);
    } else if (state == int(TransferState::ResponseCompleted)) {
        MessageBoxes::show(this, QMessageBox::Information, QStringLiteral("شكراً جزيلاً ...."),
                           QStringLiteral("شكراً لانضامكم إلى القائمة البريدية \r\n"
                                          "وإن شاء الله سنوافيكم بآخر البرامج والتحديثات"));
        done(QDialog::Accepted);
    }
}

void MailList::connectionMessageAndClose()
{
    MessageBoxes::show(this, QMessageBox::Warning, QStringLiteral("حدث خطأ ..."),
                       QStringLiteral("يبدو أنك غير متصل بالانترنت ...\r\n"
                                      "يجب عليك الاتصال بالانترنت لنتمكن من ضمك إلى القائمة البريدية\r\n"
                                      "اتصل بالانترنت وعاود المحاولة واذا لم تفلح ... تواصل مع موقع البرنامج"));
    done(QDialog::Rejected);
}

void MailList::done(int result)
{
    Inet1->abandon();
    QDialog::done(result);
}
