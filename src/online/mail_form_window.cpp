#include "online/mail_form_window.h"

#include "controls/message_box.h"
#include "controls/twips.h"
#include "online/mail_form_file.h"
#include "online/online_window_frame.h"
#include "online/smtp_mailer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int kClientWidth = 5130;
constexpr int kFrame = MailForm::kDesignHeight - 5820;  // the designed client area is 5820 high
constexpr int kMaxFieldLength = 50;
constexpr int kStatusLineHeight = 570;
constexpr int kStatusLineMargin = 60;

QFont boldOf(QFont font)
{
    font.setBold(true);
    return font;
}

}  // namespace

MailForm::MailForm(const DataFolder& folder, MainWindowLink* mainWindow, QWidget* parent)
    : MailForm(folder, mainWindow, OnlineAddresses::fromSettings(), parent)
{
}

MailForm::MailForm(const DataFolder& folder, MainWindowLink* mainWindow, const OnlineAddresses& addresses,
                   QWidget* parent)
    : QDialog(parent), folder_(folder), mainWindow_(mainWindow), addresses_(addresses)
{
    onlineframe::setUp(this, QStringLiteral("MailForm"), QStringLiteral(" مباشر ......( راسلني )"), true);
    onlineframe::setWindowHeight(this, kClientWidth, kDesignHeight, kFrame);

    Text5 = onlineframe::textBox(this, QStringLiteral("Text5"), twips::rect(120, 120, 4890, 1230));
    Text5->setPlainText(
        QStringLiteral("أخواني الكرام ... من هنا تستطيعون ارسال رسالة مباشرة لي ... \n"
                       "لإبلاغي عن مقترحاتكم و آرآئكم وملاحظاتكم على البرنامج ... \n"
                       "وسأكون سعيد بتلقي رسائلكم\n"
                       "ملاحظة : عند الابلاغ عن مشكلة يرجى ذكر نوع الوندوز وسرعة الكمبيوتر\n"));
    Text5->setReadOnly(true);
    Text5->setEnabled(false);
    Text5->setFrameShape(QFrame::NoFrame);
    Text5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette face = Text5->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        face.setColor(group, QPalette::Base, face.color(group, QPalette::Button));
    Text5->setPalette(face);

    Label1 = onlineframe::label(this, QStringLiteral("Label1"), QStringLiteral("اسمك :"),
                                twips::rect(3960, 1440, 1050, 315));
    Text2 = onlineframe::lineEdit(this, QStringLiteral("Text2"), twips::rect(120, 1440, 3765, 315), true);
    Label2 = onlineframe::label(this, QStringLiteral("Label2"), QStringLiteral("إيميلك :"),
                                twips::rect(3960, 1845, 1050, 315));
    txtFrom = onlineframe::lineEdit(this, QStringLiteral("txtFrom"), twips::rect(120, 1845, 3765, 315), false);
    Label4 = onlineframe::label(this, QStringLiteral("Label4"), QStringLiteral("الموضوع :"),
                                twips::rect(3960, 2250, 1050, 315));
    txtSubject = onlineframe::lineEdit(this, QStringLiteral("txtSubject"), twips::rect(120, 2250, 3765, 315), true);
    for (QLabel* bold : {Label1, Label2, Label4})
        bold->setFont(boldOf(bold->font()));
    for (QLineEdit* box : {Text2, txtFrom, txtSubject})
        box->setMaxLength(kMaxFieldLength);

    Label3 = onlineframe::label(this, QStringLiteral("Label3"), QStringLiteral("نص الرسالة :"),
                                twips::rect(3600, 2655, 1410, 285));
    txtBody = onlineframe::textBox(this, QStringLiteral("txtBody"), twips::rect(120, 2955, 4890, 2175));
    txtBody->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Command1 = onlineframe::button(this, QStringLiteral("Command1"), QStringLiteral("أرسل الرسالة"),
                                   twips::rect(2640, 5250, 2370, 450));
    Command1->setToolTip(QStringLiteral(" مباشر ..... يجب أن تكون متصل بالانترنت كي تعمل هذه الخدمة"));
    Command2 = onlineframe::button(this, QStringLiteral("Command2"), QStringLiteral("إلغاء الأمر"),
                                   twips::rect(120, 5250, 2370, 450));

    Label6 = onlineframe::label(this, QStringLiteral("Label6"), QStringLiteral("جاري الإرسال ... يرجى الانتظار قليلاً"),
                                twips::rect(120, 5910, 3960, 255));
    Label6->hide();
    Label5 = onlineframe::label(this, QStringLiteral("Label5"), QStringLiteral("الحالة :"),
                                twips::rect(4140, 5925, 870, 255));
    QPalette blue = Label5->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label5->setPalette(blue);
    lblReady = new QLabel(QString::fromLatin1(mailform::kReady), this);
    lblReady->setObjectName(QStringLiteral("lblReady"));
    lblReady->setGeometry(twips::rect(120, 6120, 4890, kStatusLineHeight));
    lblReady->setLayoutDirection(Qt::LeftToRight);
    lblReady->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblReady->setWordWrap(true);

    runtime1_ = new SmtpMailer(this);
    runtime1_->setServer(addresses_.smtpUrl);
    connect(runtime1_, &SmtpMailer::BeginSend, this, &MailForm::Runtime1_BeginSend);
    connect(runtime1_, &SmtpMailer::Debug, this, &MailForm::Runtime1_Debug);
    connect(runtime1_, &SmtpMailer::StateChange, this, &MailForm::Runtime1_StateChange);
    connect(runtime1_, &SmtpMailer::Data, this, &MailForm::Runtime1_Data);
    connect(runtime1_, &SmtpMailer::EndSend, this, &MailForm::Runtime1_EndSend);
    connect(Command1, &QPushButton::clicked, this, &MailForm::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &MailForm::Command2_Click);

    const MailFormEntry remembered = mailformfile::read(folder_);
    Text2->setText(remembered.name);
    txtFrom->setText(remembered.address);
}

MailForm::~MailForm() = default;

int MailForm::windowHeightTwips() const
{
    return onlineframe::windowHeight(this, kFrame);
}

void MailForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!centred_) {
        centred_ = true;
        onlineframe::centreOnScreen(this);
    }
}

void MailForm::setFieldsEnabled(bool on)
{
    for (QWidget* field : std::initializer_list<QWidget*>{txtFrom, Text2, txtBody, txtSubject})
        field->setEnabled(on);
}

void MailForm::showStatus()
{
    lblReady->setText(status_.text());
    // The mailer's progress is English, read left to right; a failure is told in Arabic, right to left.
    const bool arabic = status_.failed();
    lblReady->setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
    lblReady->setAlignment((arabic ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignTop);
    fitStatusLine();
}

// The status line takes every line its text needs; while it is in view the window grows to hold it.
void MailForm::fitStatusLine()
{
    const int needed = lblReady->heightForWidth(lblReady->width());
    lblReady->resize(lblReady->width(), std::max(twips::toPixels(kStatusLineHeight), needed));
    const bool statusInView = windowHeightTwips() >= kSendingHeight;
    if (statusInView && lblReady->y() + needed > height())
        setFixedSize(width(), lblReady->y() + needed + twips::toPixels(kStatusLineMargin));
}

void MailForm::Command1_Click()
{
    const QString body = txtBody->toPlainText();
    if (const auto problem = mailform::validate(Text2->text(), txtFrom->text(), txtSubject->text(), body)) {
        MessageBoxes::show(this, QMessageBox::Warning, problem->title, problem->text);
        return;
    }
    QString error;
    if (!mailformfile::write(folder_, {Text2->text(), txtFrom->text()}, &error)) {
        // Only the remembering failed; the message still goes.
        MessageBoxes::show(this, QMessageBox::Warning, QStringLiteral("تعذر الحفظ"),
                           QStringLiteral("تعذر حفظ اسمك وإيميلك في الملف mailform.txt لاستعمالهما في المرة "
                                          "القادمة، وستُرسل الرسالة مع ذلك.\r\n") +
                               error);
    }
    Label6->show();
    setFieldsEnabled(false);
    Command1->setEnabled(false);
    onlineframe::setWindowHeight(this, kClientWidth, kSendingHeight, kFrame);
    // A send still under way from before a cancel keeps the window waiting for its end.
    runtime1_->send(
        mailform::messageFor(Text2->text(), txtFrom->text(), txtSubject->text(), body, addresses_.authorEmail));
}

void MailForm::Command2_Click()
{
    if (Command1->isEnabled()) {
        done(QDialog::Rejected);
        return;
    }
    // Back to editing; the send goes on and still reports its end.
    Command1->setEnabled(true);
    onlineframe::setWindowHeight(this, kClientWidth, kDesignHeight, kFrame);
    Label6->hide();
    setFieldsEnabled(true);
}

void MailForm::Runtime1_BeginSend()
{
    status_.onBeginSend();
    showStatus();
}

void MailForm::Runtime1_Debug(const QString& description)
{
    status_.onDebug(description);
    showStatus();
}

void MailForm::Runtime1_StateChange(int newState)
{
    status_.onStateChange(newState);
    showStatus();
}

void MailForm::Runtime1_Data(int percent)
{
    status_.onData(percent);
    showStatus();
}

void MailForm::Runtime1_EndSend(int resultCode, const QString& errorText)
{
    if (resultCode == 0) {
        Label6->setText(QStringLiteral("تم الارسال بنجاح "));
        MessageBoxes::show(this, QMessageBox::Information, QStringLiteral("شكراً لرسالتك"),
                           QStringLiteral("لقد تم ارسال الرسالة بنجاح ... \r\n"
                                          "وإن شاء الله سيصلكم الرد باسرع وقت ممكن"));
        done(QDialog::Accepted);
        return;
    }
    setFieldsEnabled(true);
    Command1->setEnabled(true);
    Label6->hide();
    status_.onFailure(errorText);
    showStatus();
}

void MailForm::done(int result)
{
    // Closing the window abandons a send under way: nothing of it may reach a closed window.
    runtime1_->disconnect(this);
    runtime1_->abort();
    QDialog::done(result);
}
