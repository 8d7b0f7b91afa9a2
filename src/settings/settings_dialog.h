#pragma once
// Form3: the settings dialog, where the user shapes the reminder popup (corner, speeds, font, colours,
// background and frame, sound) and chooses to run at logon. Apply stores everything at once; Cancel and
// the close box store nothing (the gallery's own changes are on disk as soon as they are made).

#include "controls/colour.h"
#include "core/applied_settings.h"
#include "core/data_folder.h"

#include <QDialog>
#include <cstdint>

class BackgroundGallery;
class ColourPalette;
class Command;
class CornerPicker;
class MainWindowLink;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTabWidget;
class QTimer;
class PrayerTab;
class ReminderOptionsTab;
class Shape;

class Form3 : public QDialog {
    Q_OBJECT
public:
    Form3(const DataFolder& folder, MainWindowLink* main, QWidget* parent = nullptr);

    // The corner picker's two procedures.
    void SyncCornerSides();
    void PlaceCornerMarker();

    // Handlers, public so the behaviour can be driven exactly as the controls drive it.
    void Combo2_Click();         // a preferred font chosen
    void Combo2_Enter();         // a font name typed and confirmed
    void LumoButtonV21_Click();  // default font
    void Command4_Click();       // more fonts: the font dialog
    void Command3_Click();       // default speed
    void SSTab1_Click();         // another tab: the sample of the background tab takes the font
    void col_Pick(colour::Bgr bgr);
    void Check3_Click();
    void Check1_Click();
    void Timer7_Timer();
    void Command2_Click();  // Apply
    void Command1_Click();  // Cancel

    // Lets a test fail any step of Apply's transaction.
    void setApplyGate(FileTransaction::StepGate gate) { applyGate_ = std::move(gate); }

    BackgroundGallery* gallery() const { return gallery_; }
    CornerPicker* cornerPicker() const { return Picture1; }
    colour::Bgr Label8ForeColor() const { return label8ForeColor_; }
    QString Text1() const { return text1_; }
    QTimer* Timer7() const { return Timer7_; }
    ReminderOptionsTab* reminderOptions() const { return reminderOptions_; }

private:
    bool refuseUnstorableFontName(const QString& name);
    void buildCornerTab(QWidget* page);
    void buildBackgroundTab(QWidget* page);
    void buildProgramTab(QWidget* page);
    void fitTabsInOneRow();
    void load();
    void loadPopupSettings();
    void setLabel8ForeColor(colour::Bgr bgr);
    void reportSaveFailure(const QString& fileName);
    void reportPartialSave(const QString& fileName, const QStringList& leftNew);
    AppliedSettings appliedSettings() const;

    DataFolder folder_;
    MainWindowLink* main_;

    QTabWidget* SSTab1 = nullptr;
    Command* Command1 = nullptr;
    Command* Command2 = nullptr;

    QLabel* Label9 = nullptr;
    CornerPicker* Picture1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* Combo1[2] = {};
    Command* Command3 = nullptr;

    BackgroundGallery* gallery_ = nullptr;
    Shape* Shape1 = nullptr;
    Shape* Shape4 = nullptr;
    QLabel* Label8 = nullptr;
    QCheckBox* Check3 = nullptr;
    QRadioButton* color1 = nullptr;
    QRadioButton* color2 = nullptr;
    ColourPalette* col = nullptr;
    colour::Bgr label8ForeColor_;

    QLabel* Label11 = nullptr;
    Shape* Shape5 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* Combo2 = nullptr;
    Command* Command4 = nullptr;
    Command* LumoButtonV21 = nullptr;
    QLabel* Label1 = nullptr;

    ReminderOptionsTab* reminderOptions_ = nullptr;
    PrayerTab* prayerOptions_ = nullptr;

    QTimer* Timer7_ = nullptr;
    QString text1_;  // "1" or "0", mirror of Check1
    FileTransaction::StepGate applyGate_;
};
