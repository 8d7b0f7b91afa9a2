#pragma once
// Form3: the settings dialog, where the user shapes the reminder popup (corner, speeds, font, colours,
// background and frame, sound) and chooses to run at logon. Apply stores everything at once; Cancel and
// the close box store nothing (the gallery's own changes are on disk as soon as they are made).

#include "controls/colour.h"
#include "core/applied_settings.h"
#include "core/data_folder.h"

#include <QDialog>

class BackgroundGallery;
class BackgroundTab;
class Command;
class CornerPicker;
class CornerTab;
class MainWindowLink;
class PrayerTab;
class ProgramTab;
class QTabWidget;
class QTimer;
class ReminderOptionsTab;

class Form3 : public QDialog {
    Q_OBJECT
public:
    Form3(const DataFolder& folder, MainWindowLink* main, QWidget* parent = nullptr);

    // Handlers, public so the behaviour can be driven exactly as the controls drive it.
    void Combo2_Click();  // a preferred font chosen
    void SSTab1_Click();  // another tab: the sample of the background tab takes the font
    void col_Pick(colour::Bgr bgr);
    void Timer7_Timer();
    void Command2_Click();  // Apply
    void Command1_Click();  // Cancel

    BackgroundGallery* gallery() const;
    CornerPicker* cornerPicker() const;
    colour::Bgr Label8ForeColor() const;
    QString Text1() const;
    QTimer* Timer7() const { return Timer7_; }
    ReminderOptionsTab* reminderOptions() const { return reminderOptions_; }

    // Lets a test fail any step of Apply's transaction.
    void setApplyGate(FileTransaction::StepGate gate) { applyGate_ = std::move(gate); }

private:
    void fitTabsInOneRow();
    void load();
    void reportSaveFailure(const QString& fileName);
    void reportPartialSave(const QString& fileName, const QStringList& leftNew);
    AppliedSettings appliedSettings() const;

    DataFolder folder_;
    MainWindowLink* main_;

    QTabWidget* SSTab1 = nullptr;
    Command* Command1 = nullptr;
    Command* Command2 = nullptr;

    CornerTab* cornerTab_ = nullptr;
    BackgroundTab* backgroundTab_ = nullptr;
    ProgramTab* programTab_ = nullptr;
    ReminderOptionsTab* reminderOptions_ = nullptr;
    PrayerTab* prayerOptions_ = nullptr;

    QTimer* Timer7_ = nullptr;
    FileTransaction::StepGate applyGate_;
};
