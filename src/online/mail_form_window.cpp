/*
 * Builds the message window from twip coordinates, fills the name and address from the remembered
 * file, and hands a validated message to an SmtpMailer. Command1_Click validates the fields, saves
 * the name and address, locks the fields, raises the window to kSendingHeight and starts the send.
 * The mailer's signals then pass through status_ and showStatus to lblReady. Runtime1_EndSend
 * either closes the window on success or unlocks the fields and shows the failure. Command2_Click
 * reads Command1's enabled state to choose between closing and returning to editing.
 */
#include "online/mail_form_window.h"

#include "controls/message_box.h"
#include "controls/window_builder.h"
#include "online/mail_form_file.h"
#include "online/smtp_mailer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int kMaxFieldLength = 50;
// This is lblReady's least height in twips: the label spans 6120 to 6690, below the designed 6255,
// so it shows only once the window is at kSendingHeight (7095).
constexpr int kStatusLineHeight = 570;
constexpr int kStatusLineMargin = 60;

QFont boldOf(QFont font)
{
    font.setBold(true);
    return font;
}

}  // namespace

MailForm::MailForm(const DataFolder& folder, MainWindowLink*, const OnlineAddresses& addresses, QWidget* parent)
    : OnlineWindow(folder, addresses,
                   // The designed client area is 5820 high.
                   {"MailForm", tr(" مباشر ......( راسلني )"), true, 5130, kDesignHeight, kDesignHeight - 5820}, parent)
{
    Text5 = build::textBox(this, "Text5", {120, 120, 4890, 1230});
    Text5->setPlainText(
        tr("أخواني الكرام ... من هنا تستطيعون ارسال رسالة مباشرة لي ... \n"
           "لإبلاغي عن مقترحاتكم و آرآئكم وملاحظاتكم على البرنامج ... \n"
           "وسأكون سعيد بتلقي رسائلكم\n"
           "ملاحظة : عند الابلاغ عن مشكلة يرجى ذكر نوع الوندوز وسرعة الكمبيوتر\n"));
    Text5->setReadOnly(true);
    // The box is disabled so the greeting takes no focus or edits. The palette below gives every
    // colour group the button face as its base, so the box blends into the window even while
    // disabled.
    Text5->setEnabled(false);
    Text5->setFrameShape(QFrame::NoFrame);
    Text5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette face = Text5->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        face.setColor(group, QPalette::Base, face.color(group, QPalette::Button));
    Text5->setPalette(face);

    Label1 = build::label(this, "Label1", tr("اسمك :"), {3960, 1440, 1050, 315});
    Text2 = build::lineEdit(this, "Text2", {120, 1440, 3765, 315}, Qt::RightToLeft);
    Label2 = build::label(this, "Label2", tr("إيميلك :"), {3960, 1845, 1050, 315});
    txtFrom = build::lineEdit(this, "txtFrom", {120, 1845, 3765, 315}, Qt::LeftToRight);
    Label4 = build::label(this, "Label4", tr("الموضوع :"), {3960, 2250, 1050, 315});
    txtSubject = build::lineEdit(this, "txtSubject", {120, 2250, 3765, 315}, Qt::RightToLeft);
    for (QLabel* bold : {Label1, Label2, Label4})
        bold->setFont(boldOf(bold->font()));
    for (QLineEdit* box : {Text2, txtFrom, txtSubject})
        box->setMaxLength(kMaxFieldLength);

    Label3 = build::label(this, "Label3", tr("نص الرسالة :"), {3600, 2655, 1410, 285});
    txtBody = build::textBox(this, "txtBody", {120, 2955, 4890, 2175});
    // The captions name their boxes for a screen reader; the greeting at the top by its first line.
    Label1->setBuddy(Text2);
    Label2->setBuddy(txtFrom);
    Label4->setBuddy(txtSubject);
    Label3->setBuddy(txtBody);
    Text5->setAccessibleName(Text5->toPlainText().section(u'\n', 0, 0).trimmed());
    txtBody->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Command1 = build::pushButton(this, "Command1", tr("أرسل الرسالة"), {2640, 5250, 2370, 450});
    Command1->setToolTip(tr(" مباشر ..... يجب أن تكون متصل بالانترنت كي تعمل هذه الخدمة"));
    Command2 = build::pushButton(this, "Command2", tr("إلغاء الأمر"), {120, 5250, 2370, 450});

    Label6 = build::label(this, "Label6", tr("جاري الإرسال ... يرجى الانتظار قليلاً"), {120, 5910, 3960, 255});
    Label6->hide();
    Label5 = build::label(this, "Label5", tr("الحالة :"), {4140, 5925, 870, 255});
    QPalette blue = Label5->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label5->setPalette(blue);
    lblReady = new QLabel(QString::fromLatin1(mailform::kReady), this);
    lblReady->setObjectName(QStringLiteral("lblReady"));
    build::place(lblReady, {120, 6120, 4890, kStatusLineHeight});
    // The label starts left to right for the mailer's English progress; showStatus switches its
    // direction for each new text.
    lblReady->setLayoutDirection(Qt::LeftToRight);
    lblReady->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblReady->setWordWrap(true);
    setStatusRow({Label5, lblReady});

    runtime1_ = new SmtpMailer(this);
    runtime1_->setServer(addresses.smtpUrl);
    connect(runtime1_, &SmtpMailer::BeginSend, this, &MailForm::Runtime1_BeginSend);
    connect(runtime1_, &SmtpMailer::Debug, this, &MailForm::Runtime1_Debug);
    connect(runtime1_, &SmtpMailer::StateChange, this, &MailForm::Runtime1_StateChange);
    connect(runtime1_, &SmtpMailer::Data, this, &MailForm::Runtime1_Data);
    connect(runtime1_, &SmtpMailer::EndSend, this, &MailForm::Runtime1_EndSend);
    connect(Command1, &QPushButton::clicked, this, &MailForm::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &MailForm::Command2_Click);
    // Enter in the body box makes a new line; in the other boxes it sends.
    build::answerEnter(this, Command1);

    // A missing file leaves both boxes empty; the subject and body are never remembered.
    const MailFormEntry remembered = mailformfile::read(folder);
    Text2->setText(remembered.name);
    txtFrom->setText(remembered.address);
}

MailForm::~MailForm() = default;

void MailForm::setFieldsEnabled(bool on)
{
    // The buttons are left out: Command1 follows the send on its own, and Command2 must stay
    // usable for cancelling.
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
    // heightForWidth gives the wrapped text's height at the label's current width, so a long
    // failure reason gets every line it needs.
    const int needed = lblReady->heightForWidth(lblReady->width());
    lblReady->resize(lblReady->width(), std::max(twips::toPixels(kStatusLineHeight), needed));
    // Here the window only grows, and only while the status area is in view. After a cancel the
    // window stays at kDesignHeight, and the label grows hidden below it.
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
    // The file is written before sending, so the name and address are kept for next time even if
    // the send then fails.
    if (!mailformfile::write(folder(), {Text2->text(), txtFrom->text()}, &error)) {
        // Only the remembering failed; the message still goes.
        MessageBoxes::show(this, QMessageBox::Warning, tr("تعذر الحفظ"),
                           tr("تعذر حفظ اسمك وإيميلك في الملف mailform.txt لاستعمالهما في المرة "
                              "القادمة، وستُرسل الرسالة مع ذلك.\r\n") +
                               error);
    }
    Label6->show();
    setFieldsEnabled(false);
    Command1->setEnabled(false);
    // The window is raised before the send starts, so whatever the mailer reports lands in a
    // visible status line.
    setWindowHeightTwips(kSendingHeight);
    // A send still under way from before a cancel keeps the window waiting for its end.
    runtime1_->send(
        mailform::messageFor(Text2->text(), txtFrom->text(), txtSubject->text(), body, addresses().authorEmail));
}

void MailForm::Command2_Click()
{
    // Command1 is disabled only while a send waits for its end. An enabled button therefore means
    // nothing is under way, and the window closes as rejected.
    if (Command1->isEnabled()) {
        done(QDialog::Rejected);
        return;
    }
    // Back to editing; the send goes on and still reports its end.
    Command1->setEnabled(true);
    // Returning to kDesignHeight hides the status row again.
    setWindowHeightTwips(kDesignHeight);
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
    // The int percent widens to the double that progressText formats.
    status_.onData(percent);
    showStatus();
}

void MailForm::Runtime1_EndSend(int resultCode, const QString& errorText)
{
    // Zero is taken as success, and it closes the window as accepted even if the user had gone
    // back to editing after a cancel.
    if (resultCode == 0) {
        Label6->setText(tr("تم الارسال بنجاح "));
        MessageBoxes::show(this, QMessageBox::Information, tr("شكراً لرسالتك"),
                           tr("لقد تم ارسال الرسالة بنجاح ... \r\n"
                              "وإن شاء الله سيصلكم الرد باسرع وقت ممكن"));
        done(QDialog::Accepted);
        return;
    }
    // Any other code unlocks the form for another try and shows the mailer's reason above the
    // Arabic advice.
    setFieldsEnabled(true);
    Command1->setEnabled(true);
    Label6->hide();
    status_.onFailure(errorText);
    showStatus();
}

void MailForm::abandonTransfer()
{
    // Disconnecting first means nothing the mailer reports during the abort reaches this window's
    // handlers.
    runtime1_->disconnect(this);
    runtime1_->abort();
}
