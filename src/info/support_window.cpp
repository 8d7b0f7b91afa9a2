#include "info/support_window.h"

#include "controls/command_button.h"
#include "controls/message_box.h"
#include "controls/twips.h"
#include "core/app_window.h"
#include "core/main_window_link.h"
#include "info/clipboard_copy.h"
#include "info/info_texts.h"
#include "info/info_widgets.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

Command* addButton(QWidget* parent, const char* name, const QString& caption, const QRect& place)
{
    auto* button = new Command(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCaption(caption);
    button->setGeometry(place);
    return button;
}

}  // namespace

Form6::Form6(const DataFolder&, MainWindowLink* main, QWidget* parent)
    : QDialog(parent), main_(main), Text2_(infotexts::advertisementPost())
{
    infowidgets::makeFixedToolWindow(this, QStringLiteral("*** دعم البرنامج ونشرهِ ***"), 4590, 3360);
    setObjectName(QStringLiteral("Form6"));
    initInfoResources();
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        QRect centred(QPoint(), size());
        centred.moveCenter(screen->availableGeometry().center());
        move(centred.topLeft());
    }

    infowidgets::addReadOnlyText(this, "Text1", infotexts::support(), twips::rect(120, 120, 4335, 2655), Qt::AlignRight,
                                 true, QColor(0, 128, 0));

    auto* close = addButton(this, "Command1", QStringLiteral("وشكراً جزيلاً"), twips::rect(3225, 2880, 1245, 375));
    connect(close, &Command::Click, this, &QDialog::accept);
    auto* invite =
        addButton(this, "Command2", QStringLiteral("أرسل البرنامج لصديق"), twips::rect(1545, 2880, 1680, 375));
    connect(invite, &Command::Click, this, &Form6::Command2_Click);
    auto* copy = addButton(this, "Command3", QStringLiteral("نسخ الموضوع"), twips::rect(135, 2880, 1410, 375));
    connect(copy, &Command::Click, this, &Form6::Command3_Click);
}

void Form6::Command2_Click()
{
    // This window steps aside while the invitation is open and closes when that one does.
    hide();
    if (main_)
        main_->showWindow(AppWindow::SendFrd);
    accept();
}

void Form6::Command3_Click()
{
    if (!copyTextForArabicPaste(Text2_)) {
        MessageBoxes::show(this, QMessageBox::Critical, QStringLiteral("تعذّر النسخ"),
                           QStringLiteral("تعذّر نقل النص إلى الحافظة، فقد يكون برنامج آخر يستخدمها الآن.\r\n"
                                          "أغلق البرنامج الآخر أو انتظر قليلاً، ثم اضغط \"نسخ الموضوع\" مرة أخرى."));
        return;
    }
    MessageBoxes::show(this, QMessageBox::Information, QStringLiteral("تمت العملية بنجاح"),
                       QStringLiteral("لقد تم نقل النص كاملاً إلى الحافظة \r\n"
                                      "كل ما عليك فعله الآن هو الذهاب الى المكان المطلوب وعمل لصق وسيظهر لديك النص "
                                      "كاملا"));
}
