/*
 * Builds the settings dialog from five tabs, fills them from the popup settings file and the
 * extras file, and on Apply gathers every tab into one AppliedSettings that a FileTransaction
 * commits as a whole. The constructor loads the stored values before it connects the tab switch
 * and before it starts the blink timer, so loading triggers neither of them. The main window is
 * reached only through MainWindowLink: load reads its font name and logon flag, and only a
 * successful Apply writes them back.
 */
#include "settings/settings_dialog.h"

#include "controls/colour.h"
#include "controls/command_button.h"
#include "controls/message_box.h"
#include "controls/twips.h"
#include "controls/window_builder.h"
#include "controls/window_placement.h"
#include "core/applied_settings.h"
#include "core/popup_settings_file.h"
#include "settings/background_gallery.h"
#include "settings/background_tab.h"
#include "settings/corner_picker.h"
#include "settings/corner_tab.h"
#include "settings/prayer_tab.h"
#include "settings/program_tab.h"
#include "settings/reminder_options_tab.h"
#include "settings/settings_rules.h"
#include "shell/main_window_link.h"
#include "startup/startup_module.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {

constexpr colour::Bgr kWhite{0x00FFFFFF};
constexpr colour::Bgr kGreen{0x0000FF00};
constexpr colour::Bgr kBlack{0x00000000};
constexpr colour::Bgr kBlue{0x00FF0000};

}  // namespace

Form3::Form3(const DataFolder& folder, MainWindowLink* main, QWidget* parent)
    : QDialog(parent), folder_(folder), main_(main)
{
    setObjectName(QStringLiteral("Form3"));
    build::toolWindow(this, tr(" الاعدادات"), {5205, 6210});
    setModal(true);
    placement::centreOnScreen(this);

    SSTab1 = new QTabWidget(this);
    SSTab1->setAccessibleName(windowTitle().trimmed());
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    build::place(SSTab1, {195, 120, 4815, 5430});
    cornerTab_ = new CornerTab(SSTab1);
    backgroundTab_ = new BackgroundTab(folder_, main_, this, SSTab1);
    programTab_ = new ProgramTab(SSTab1);
    SSTab1->addTab(cornerTab_, tr("خصائص إخرى"));
    SSTab1->addTab(backgroundTab_, tr("الخلفية "));
    SSTab1->addTab(programTab_, tr(" اعدادات البرنامج"));
    // Made without a parent; addTab on the next line reparents it to the tab widget, which then
    // owns it, and the same holds for the prayer tab.
    reminderOptions_ = new ReminderOptionsTab;
    SSTab1->addTab(reminderOptions_, tr("التذكير"));
    prayerOptions_ = new PrayerTab;
    SSTab1->addTab(prayerOptions_, tr("الصلاة"));
    // Runs after all five tabs are added, because it measures the tab bar with every caption in
    // it.
    fitTabsInOneRow();

    Command2 = build::button(this, "Command2", tr("تطبيق"), {2520, 5640, 1695, 495});
    Command1 = build::button(this, "Command1", tr("إلغاء"), {840, 5640, 1695, 495});
    connect(Command2, &Command::Click, this, &Form3::Command2_Click);
    build::answerEnter(this, Command2);
    connect(Command1, &Command::Click, this, &Form3::Command1_Click);

    Timer7_ = new QTimer(this);
    Timer7_->setObjectName(QStringLiteral("Timer7"));
    Timer7_->setInterval(400);
    connect(Timer7_, &QTimer::timeout, this, &Form3::Timer7_Timer);

    load();

    // Opens on the program tab, the third one added. This runs before currentChanged is connected,
    // so it does not call SSTab1_Click.
    SSTab1->setCurrentIndex(2);
    connect(SSTab1, &QTabWidget::currentChanged, this, &Form3::SSTab1_Click);
    Timer7_->start();
}

// Four captions in the width the dialog gives three: the tab row's font steps down until every caption
// shows whole, with no scroll arrows.
void Form3::fitTabsInOneRow()
{
    QTabBar* bar = SSTab1->tabBar();
    SSTab1->setUsesScrollButtons(false);
    QFont font = bar->font();
    // At most four shrinks of 8% each, with the width checked before each one. A 9 pt font goes to
    // 8.28, 7.62, 7.01 and then 6.45. A row still too wide after the fourth shrink keeps that last
    // size.
    for (int step = 0; step < 4; ++step) {
        if (bar->sizeHint().width() <= SSTab1->width() - 4)
            return;
        font.setPointSizeF(font.pointSizeF() * 0.92);
        bar->setFont(font);
    }
}

// Every step stands alone: a value a control can't take skips that step only.
void Form3::load()
{
    // The gallery is loaded before any tab reads the stored settings. selectStoredBackground and
    // Check3_Click come last, after the background tab has its stored values.
    backgroundTab_->gallery()->load();
    const PopupSettings stored = readPopupSettings(folder_.file(QString::fromLatin1(datafiles::kPopup)));
    programTab_->load(stored);
    cornerTab_->load(stored);
    backgroundTab_->load(stored);
    const ExtraSettings extras = extrasettings::read(folder_.file(QString::fromLatin1(datafiles::kExtras)));
    reminderOptions_->load(extras);
    cornerTab_->setDesktopNotifications(extras.desktopNotifications);
    programTab_->setInterfaceLanguage(extras.interfaceLanguage);
    prayerOptions_->load(extras.prayer);
    prayerOptions_->loadHijri(extras.hijriAdjustDays, extras.hijriDayBeginsAtMaghrib);

    programTab_->takeRunAtLogonFlag(main_->runsAtLogon());
    programTab_->setFontName(main_->popupFontName());
    main_->setLongTimerEnabled(false);
    backgroundTab_->selectStoredBackground();
    backgroundTab_->Check3_Click();
}

BackgroundGallery* Form3::gallery() const
{
    return backgroundTab_->gallery();
}

CornerPicker* Form3::cornerPicker() const
{
    return cornerTab_->Picture1();
}

colour::Bgr Form3::Label8ForeColor() const
{
    return backgroundTab_->Label8ForeColor();
}

QString Form3::Text1() const
{
    return programTab_->Text1();
}

void Form3::Combo2_Click()
{
    programTab_->Combo2_Click();
}

void Form3::SSTab1_Click()
{
    backgroundTab_->setSampleFont(programTab_->sampleFont());
}

void Form3::col_Pick(colour::Bgr bgr)
{
    backgroundTab_->col_Pick(bgr);
}

// Each tick swaps the font button's light colour between black and blue, and Apply's between white
// and green, so one full flash takes two ticks, 800 ms. A colour that is neither of its pair
// stays, because blink returns any other value unchanged.
void Form3::Timer7_Timer()
{
    Command* command4 = programTab_->fontButton();
    command4->setLightColor(settingsrules::blink(command4->LightColor(), kBlack, kBlue));
    Command2->setLightColor(settingsrules::blink(Command2->LightColor(), kWhite, kGreen));
    gallery()->blinkLink();
}

void Form3::reportSaveFailure(const QString& fileName)
{
    MessageBoxes::show(this, QMessageBox::Critical, tr("حدث خطأ أثناء التطبيق"),
                       tr("تعذّر حفظ الإعدادات في الملف \"%1\"، فلم يُحفظ شيء منها.\n"
                          "تأكد من أن مجلد البيانات موجود وغير محمي من الكتابة وأن في القرص مساحة "
                          "كافية، ثم أعد المحاولة.")
                           .arg(fileName));
}

void Form3::reportPartialSave(const QString& fileName, const QStringList& leftNew)
{
    // Each file name is put in double quotes and the names are joined with the Arabic comma, so
    // {a, b} becomes "a"، "b" in the message's second place.
    QStringList quoted;
    for (const QString& name : leftNew)
        quoted << u'"' + name + u'"';
    MessageBoxes::show(this, QMessageBox::Critical, tr("حدث خطأ أثناء التطبيق"),
                       tr("تعذّر حفظ الإعدادات في الملف \"%1\"، وتعذّر إرجاع ما حُفظ قبله إلى ما كان "
                          "عليه: بقيت الإعدادات الجديدة في %2، وبقيت السابقة في سائر الملفات.\n"
                          "تأكد من أن مجلد البيانات موجود وغير محمي من الكتابة وأن في القرص مساحة "
                          "كافية، ثم أعد المحاولة.")
                           .arg(fileName, quoted.join(tr("، "))));
}

AppliedSettings Form3::appliedSettings() const
{
    AppliedSettings applied;
    // The three tabs write into the same popup record in this order, so a field that two of them
    // set keeps the later tab's value.
    programTab_->store(applied.popup);
    cornerTab_->store(applied.popup);
    backgroundTab_->store(applied.popup);

    // The whole extras record is assigned first. The lines after it then set the fields that other
    // tabs own; doing this assignment later would wipe them.
    applied.extras = reminderOptions_->values();
    applied.extras.prayer = prayerOptions_->choice();
    applied.extras.desktopNotifications = cornerTab_->desktopNotifications();
    applied.extras.interfaceLanguage = programTab_->interfaceLanguage();
    applied.extras.hijriAdjustDays = prayerOptions_->hijriAdjustDays();
    applied.extras.hijriDayBeginsAtMaghrib = prayerOptions_->hijriDayBeginsAtMaghrib();
    const BackgroundGallery* pictures = gallery();
    applied.pictureNames = pictures->displayNames();
    applied.pictureFiles = pictures->List2();
    applied.wholeLines = pictures->wholeLines();
    // What the main window's Svsetting saves, with the font and the flag this Apply gives it.
    applied.background = main_->backgroundSettings();
    // Stored as the text "1" or "0", so the dialog's box replaces whatever the main window held.
    applied.background.Text6 = programTab_->runAtLogon() ? QStringLiteral("1") : QStringLiteral("0");
    applied.background.Text4 = programTab_->sampleFont().family();
    return applied;
}

// Stores everything or nothing: every file is written beside its place before any takes it, so a full disk or
// a file that can't be written leaves all of them as they were; the dialog stays open with the user's choices
// and says which file failed. The main window's fields and the logon entry change only once all is stored.
void Form3::Command2_Click()
{
    // Runs the program tab's Check1 handler before the snapshot is taken, so whatever that handler
    // changes in the tab is part of what Apply stores.
    programTab_->Check1_Click();
    const AppliedSettings applied = appliedSettings();
    const FileTransaction transaction = appliedSettingsTransaction(folder_, applied);
    // applyGate_ is empty unless setApplyGate gave it a gate.
    const FileTransaction::Result result = transaction.commit(applyGate_);
    if (!result.ok()) {
        const QString failed = appliedFileName(AppliedFile(result.failedFile));
        // SomeSaved means some files took their new contents and could not be put back.
        // notRestored lists them, so the message names each one. Any other failure left every file
        // as it was.
        if (result.outcome == FileTransaction::Result::Outcome::SomeSaved) {
            QStringList leftNew;
            for (int file : result.notRestored)
                leftNew << appliedFileName(AppliedFile(file));
            reportPartialSave(failed, leftNew);
        } else {
            reportSaveFailure(failed);
        }
        // Nothing in the main window or the logon entry has changed yet, and the dialog stays open
        // with the user's choices.
        return;
    }
    // Reached only after every file is stored, so the main window's fields and the autostart entry
    // change only once the files hold the new settings.
    main_->setRunsAtLogon(programTab_->runAtLogon());
    main_->setPopupFontName(applied.background.Text4);
    StartUP::applyRunAtLogon(programTab_->runAtLogon());
    // The list follows a new place or method of the time of day at once.
    if (main_->activeGroup() == ActiveGroup::ByTimeOfDay)
        main_->Wiswis2_click();
    hide();
    accept();
}

void Form3::Command1_Click()
{
    reject();
}
