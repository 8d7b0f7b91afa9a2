/*
 * Builds and runs the group chooser dialog: option buttons pick the active group, three edit
 * buttons open the editor on a group, and a combo box picks the group for the other hours when the
 * by-time option is chosen. Form_Load sets the controls from option.txt and extras.txt with
 * loading_ raised, so that setting them writes nothing back. After that a user's pick saves the
 * group at once, and UpdateEditButtons refreshes which buttons are enabled. openKept keeps one
 * chooser between openings.
 */
#include "adhkar/group_chooser.h"

#include "adhkar/adhkar_editor.h"
#include "adhkar/wrapping_option_button.h"
#include "controls/command_button.h"
#include "controls/message_box.h"
#include "controls/twips.h"
#include "controls/window_builder.h"
#include "controls/window_placement.h"
#include "core/extra_settings.h"
#include "core/settings_files.h"
#include "shell/active_group_save.h"
#include "shell/main_window_link.h"

#include <QComboBox>
#include <QLabel>
#include <QWindow>

namespace groupchoice {

// Groups 1, 2 and 3 each enable only their own editor button; group 4 and the by-time option
// enable none. Any other number, including 0 from no checked option, gives nothing, and
// UpdateEditButtons then leaves the buttons and combo box as they were.
std::optional<EditButtons> editButtonsFor(int group)
{
    switch (group) {
        case 1:
            return EditButtons{true, false, false};
        case 2:
            return EditButtons{false, true, false};
        case 3:
            return EditButtons{false, false, true};
        case 4:
        case activegroup::kByTimeOfDay:
            return EditButtons{};
        default:
            return std::nullopt;
    }
}

}  // namespace groupchoice

Form5::Form5(const DataFolder& folder, MainWindowLink* main, QWidget* parent)
    : QDialog(parent), folder_(folder), main_(main)
{
    setObjectName(QStringLiteral("Form5"));
    build::toolWindow(this, tr("اختيار مجموعة الأذكار"), {4215, 4530});
    setFont(build::designFont());

    buildControls();
    Form_Load();
    placement::centreOnScreen(this);
}

Form5::~Form5() = default;

void Form5::buildControls()
{
    // Each option is stored at options_[group - 1], the index selectedGroup turns back into a
    // group number. Toggled fires both for the option turning off and for the one turning on; both
    // refresh the Tab stops, and only the one turning on calls Option_Click.
    const auto option = [&](int group, const QString& caption, const twips::Rect& place) {
        auto* o = new WrappingOptionButton(caption, this);
        o->setObjectName(QStringLiteral("Option%1").arg(group));
        build::place(o, place);
        connect(o, &QRadioButton::toggled, this, [this, group](bool on) {
            keepTabOnCheckedOption();
            if (on)
                Option_Click(group);
        });
        options_[group - 1] = o;
        return o;
    };

    // Created top to bottom, so the keyboard walks them in the order they are seen.
    QRadioButton* option1 = option(1, tr("الأذكار المدمجة * مع البرنامج والمضافة إليها :"), {1695, 360, 2295, 495});
    QPalette blue = option1->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    option1->setPalette(blue);
    Command1_ = build::button(this, "Command1", tr("إضافة "), {240, 300, 1335, 495});
    option(4, tr("أدعية من القرآن الكريم"), {1965, 1080, 2010, 330});
    option(2, tr("أذكار الصباح :"), {1560, 1665, 2415, 255});
    Command2_ = build::button(this, "Command2", tr("إضافة \\ تعديل"), {240, 1515, 1335, 495});
    option(3, tr("أذكار المساء :"), {1680, 2265, 2295, 255});
    Command3_ = build::button(this, "Command3", tr("إضافة \\ تعديل"), {240, 2115, 1335, 495});

    option(activegroup::kByTimeOfDay, tr("حسب وقت اليوم: الصباح من الفجر إلى الظهر والمساء من العصر إلى العشاء"),
           {240, 2700, 3750, 450});
    otherLabel_ = new QLabel(tr("وفي سائر الأوقات :"), this);
    otherLabel_->setObjectName(QStringLiteral("Label2"));
    build::place(otherLabel_, {2640, 3180, 1335, 330});
    otherGroup_ = new QComboBox(this);
    otherGroup_->setObjectName(QStringLiteral("Combo1"));
    build::place(otherGroup_, {240, 3165, 2340, 330});
    // Each item carries its group number as data, so the list order, which puts group 4 first, is
    // free of the numbers: Form_Load finds the item by data and OtherGroup_Change saves the data.
    otherGroup_->addItem(tr("أدعية من القرآن الكريم"), 4);
    otherGroup_->addItem(tr("الأذكار المدمجة والمضافة إليها"), 1);
    otherGroup_->addItem(tr("أذكار الصباح"), 2);
    otherGroup_->addItem(tr("أذكار المساء"), 3);
    otherLabel_->setBuddy(otherGroup_);

    Label1_ = new QLabel(tr("* ملاحظة :عدد العبارات المدمجة مع البرنامج = 155 عبارة "), this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    build::place(Label1_, {0, 3570, 3990, 435});
    Label1_->setAlignment(build::mirrored(Qt::AlignRight) | Qt::AlignAbsolute | Qt::AlignTop);
    Label1_->setWordWrap(true);

    Command4_ = build::button(this, "Command4", tr("خروج"), {1320, 3840, 1575, 615});
    build::answerEnter(this, Command4_);

    connect(Command1_, &Command::Click, this, &Form5::Command1_Click);
    connect(Command2_, &Command::Click, this, &Form5::Command2_Click);
    connect(Command3_, &Command::Click, this, &Form5::Command3_Click);
    connect(Command4_, &Command::Click, this, &Form5::Command4_Click);
    // activated fires only on a user's choice, not on the setCurrentIndex in Form_Load, so loading
    // the settings never writes extras.txt.
    connect(otherGroup_, &QComboBox::activated, this, &Form5::OtherGroup_Change);
}

void Form5::Form_Load()
{
    // While loading_ is raised, checking the option read from the file does not save that same
    // group back.
    loading_ = true;
    // Shows the group the main window uses; only the user's own pick rewrites option.txt.
    const int group = readActiveGroup(folder_.file(QLatin1String(datafiles::kOption)));
    options_[group - 1]->setChecked(true);
    const ExtraSettings extras = extrasettings::read(folder_.file(QLatin1String(datafiles::kExtras)));
    // An unknown stored group makes findData return -1, and std::max turns that into the first
    // item, group 4.
    otherGroup_->setCurrentIndex(std::max(0, otherGroup_->findData(extras.prayer.otherGroup)));
    loading_ = false;
    UpdateEditButtons();
}

void Form5::Option_Click(int group)
{
    if (!loading_)
        activegroup::save(folder_, group, this);
    UpdateEditButtons();
}

// The options are one stop of the Tab key, at the checked option; the arrow keys move among them. With none
// checked, each is a stop, so that the keyboard can still reach them.
void Form5::keepTabOnCheckedOption()
{
    const bool noneChecked = selectedGroup() == 0;
    for (QRadioButton* option : options_) {
        if (option)
            option->setFocusPolicy(noneChecked || option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

int Form5::selectedGroup() const
{
    for (int i = 0; i < int(options_.size()); ++i) {
        if (options_[i]->isChecked())
            return i + 1;
    }
    return 0;
}

void Form5::UpdateEditButtons()
{
    const auto buttons = groupchoice::editButtonsFor(selectedGroup());
    if (!buttons)
        return;
    Command1_->setEnabled(buttons->Command1);
    Command2_->setEnabled(buttons->Command2);
    Command3_->setEnabled(buttons->Command3);
    // The combo box matters only for the by-time option, so it and its label are enabled just
    // then.
    const bool byTime = selectedGroup() == activegroup::kByTimeOfDay;
    otherLabel_->setEnabled(byTime);
    otherGroup_->setEnabled(byTime);
}

void Form5::OtherGroup_Change()
{
    // Kept in extras.txt with the other new options: option.txt keeps its one number for older releases.
    const QString path = folder_.file(QLatin1String(datafiles::kExtras));
    // The file is read again just before writing so that the other settings it holds are written
    // back as they now are, with only the other-hours group changed.
    ExtraSettings extras = extrasettings::read(path);
    extras.prayer.otherGroup = otherGroup_->currentData().toInt();
    QString error;
    if (!extrasettings::write(path, extras, &error)) {
        MessageBoxes::show(this, QMessageBox::Critical, tr("    حدث خطأ    "),
                           tr("تعذر حفظ المجموعة المختارة في الملف «extras.txt»، "
                              "فلن يأخذ البرنامج بها.\n") +
                               error);
    }
}

void Form5::Command1_Click()
{
    openEditor(true);
}

void Form5::Command2_Click()
{
    openEditor(false);
}

void Form5::Command3_Click()
{
    openEditor(false);
}

void Form5::openEditor(bool builtInNote)
{
    // The chooser hides before the modal editor runs and stays hidden after it; the editor belongs
    // to the main window's widget when there is one, else to this dialog's parent.
    hide();
    QWidget* owner = main_ && main_->widget() ? main_->widget() : parentWidget();
    // The editor lives on the stack: exec returns only when it is closed, and it is destroyed
    // then.
    Form4 editor(folder_, main_, owner);
    // The main window's copy of the group follows option.txt only within a second; edit what was just picked.
    editor.setGroup(QString::number(selectedGroup()));
    editor.Label4()->setVisible(builtInNote);
    editor.exec();
}

void Form5::Command4_Click()
{
    // Exit calls Wiswis2_click and then only hides, so the dialog and its state stay for the next
    // openKept.
    if (main_)
        main_->Wiswis2_click();
    hide();
}

void Form5::done(int result)
{
    // Reached by the close box (and Escape): the chooser ends here and the next opening reads option.txt anew.
    if (main_)
        main_->Wiswis2_click();
    // unloaded_ makes openKept drop this chooser once exec returns.
    unloaded_ = true;
    QDialog::done(result);
}

void Form5::showModal()
{
    placement::centreOnScreen(this);
    exec();
}

void Form5::openKept(std::unique_ptr<Form5>& kept, const DataFolder& folder, MainWindowLink* main, QWidget* parent)
{
    if (!kept || kept->unloaded()) {
        // Owned by `kept` alone: a Qt parent would delete it a second time. It still stays above its window.
        kept = std::make_unique<Form5>(folder, main, nullptr);
        QWindow* above = parent ? parent->window()->windowHandle() : nullptr;
        if (above) {
            // winId makes the native window exist, so windowHandle is not null when the transient
            // parent is set.
            kept->winId();
            kept->windowHandle()->setTransientParent(above);
        }
    }
    kept->showModal();
    // After the close box the chooser is destroyed here, so the next call makes a new one that
    // reads option.txt afresh.
    if (kept && kept->unloaded())
        kept.reset();
}
