#pragma once
// The reminder popup Form1: slides out of a screen corner with a chime, shows one remembrance picked at
// random, stays for the display time, slides back and then re-arms the main window's long-interval timer.

#include "core/data_folder.h"
#include "core/reminder_popup.h"
#include "popup/popup_geometry.h"
#include "popup/popup_look.h"

#include <QTimer>
#include <QWidget>
#include <functional>

class AlertSound;
class Command;
class DesktopNotice;
class ExtraTimer;
class Shape;
class MainWindowLink;
class QLabel;
class ReminderLabel;
class RestingPointer;

class Form1 : public QWidget, public ReminderPopup {
    Q_OBJECT
public:
    // Where a reminder stands; told by which timers run.
    enum class Phase { Idle, Growing, Shown, Held, Shrinking };
    Q_ENUM(Phase)

    // A hidden control that only holds values: its text and its tag.
    struct ValueBox {
        QString Text;
        QString Tag;
    };

    // Reads "sc.txt" from `folder` and the font name from the main window; created hidden, at height 0.
    Form1(const DataFolder& folder, MainWindowLink* main, QWidget* parent = nullptr);
    ~Form1() override;

    ReminderList& List1() override { return List1_; }
    void showCollapsed() override;
    void Timer_Click() override;
    void showOccasion(const QString& text) override;
    void stopTimers() override;
    void hidePopup() override;

    // How long a fully shown reminder stays, from the display time in seconds and the text shown; without a
    // rule, the display time.
    using StayRule = std::function<int(int displaySeconds, const ReminderEntry& entry)>;
    void setStayRule(StayRule rule) { stayRule_ = std::move(rule); }
    // Whether the user chose the desktop's notifications over the popup; asked at each reminder.
    using NoticeChoice = std::function<bool()>;
    void setNoticeChoice(NoticeChoice choice) { noticeChoice_ = std::move(choice); }
    // Where a popup can't be placed (Wayland without XWayland) reminders go to the desktop's notifications.
    static bool canPlacePopup();

    void holdOrContinue() override { Command1_Click(); }
    void copyShown() override { Command2_Click(); }
    void closeShown() override { close1_Click(); }

    Phase phase() const;
    bool anyTimerActive() const;
    // The popup's place and height in twips, as the slide has left them.
    const popupgeometry::SlideFrame& slideFrame() const { return frame_; }
    // What creation read from "sc.txt" (the values the controls below were given).
    const PopupLook& look() const { return look_; }
    const AlertSound& alertSound() const { return *sound_; }

    // As creation set them from "sc.txt"; the slide works from the numbers taken from them then.
    ValueBox Text1;  // shrink step per tick; the sound flag in its tag ("0" silent)
    ValueBox Text2;  // "True" for the bottom edge; "True" in its tag for the right edge
    QString Text3;   // grow step per tick

signals:
    void phaseChanged(Form1::Phase phase);
    // After every tick that changed the height, and when a reminder has withdrawn (height 0).
    void heightChanged(int twips);

private:
    void buildControls();
    void applyLook();
    void PlacePopup();
    void growTick();
    void stayElapsed();
    void shrinkTick();
    void startShrinking();
    void Command1_Click();
    void Command2_Click();
    void close1_Click();
    void showText(const ReminderEntry& entry);
    void announce();
    bool sendsToDesktop() const;
    void deliverToDesktop();
    void startStay();
    void copyText(const QString& text);
    void applyFrame();
    void paintUncovered();
    void notePhase();
    int stayFor(int displaySeconds) const;

    DataFolder folder_;
    MainWindowLink* main_ = nullptr;
    PopupLook look_;
    // Text1, Text2 and Text3 as numbers, so that the 5 ms ticks parse nothing.
    struct Slide {
        int growStep = 0;
        int shrinkStep = 0;
        popupgeometry::Corner corner;
        bool sound = true;
    } slide_;
    ReminderList List1_;
    popupgeometry::SlideFrame frame_;
    QPoint screenOrigin_;    // in pixels: the primary screen's top-left corner on the desktop
    int windowHeight_ = 0;   // twips: the window keeps the full height; a mask shows the slide's height of it
    int paintedHeight_ = 0;  // pixels: the rows painted since this reminder's text was chosen
    Phase lastPhase_ = Phase::Idle;
    StayRule stayRule_;
    NoticeChoice noticeChoice_;
    DesktopNotice* notice_ = nullptr;  // made at the first reminder sent to the desktop
    bool noticeOn_ = false;            // a reminder runs as a notice: the popup stays hidden meanwhile

    QLabel* Image1 = nullptr;
    Shape* Shape1 = nullptr;
    ReminderLabel* Label1 = nullptr;
    Command* close1 = nullptr;
    Command* Command1 = nullptr;
    Command* Command2 = nullptr;

    QTimer Timer1;       // grow
    ExtraTimer* Timer2;  // stay, counting seconds
    QTimer Timer3;       // shrink
    AlertSound* sound_;
    RestingPointer* restingPointer_;  // the buttons' hover while the popup slides under a still pointer
};
