#pragma once
// The main window Form2: the interval and display time, Start and Stop, the status lamp, the menus that
// open every other window, and the notification-area icon.

#include "controls/named_action.h"
#include "core/schedule.h"
#include "shell/app_window.h"
#include "shell/main_window_link.h"

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <optional>

class Command;
class DigitsLineEdit;
class QFileSystemWatcher;
class QLabel;
class QAction;
class QMenu;
class QRadioButton;
class Shape;
class TrayArea;

class Form2 : public QMainWindow, public MainWindowLink {
    Q_OBJECT
public:
    // Opens another window modally; the app knows how to build each one.
    using WindowOpener = std::function<void(AppWindow)>;
    // Deletes the run-at-logon values older versions left (a start that waits for the user does it).
    using OlderRunValuesRemover = std::function<void()>;

    Form2(const DataFolder& folder, Schedule::PopupFactory makePopup, QWidget* parent = nullptr);
    ~Form2() override;

    void setWindowOpener(WindowOpener opener) { openWindow_ = std::move(opener); }
    void setOlderRunValuesRemover(OlderRunValuesRemover remover) { removeOlderRunValues_ = std::move(remover); }

    // The start-up: reads the settings files and either starts at once into the notification area or
    // shows the window, stopped. Call once, after the opener and remover are set. `extras`: extras.txt as the
    // program read it before its first window, else it is read here.
    void startUp(std::optional<ExtraSettings> extras = std::nullopt);

    Schedule& schedule() { return schedule_; }

    // MainWindowLink
    QString popupFontName() const override { return schedule_.background.Text4; }
    void setPopupFontName(const QString& fontName) override { schedule_.background.Text4 = fontName; }
    std::optional<bool> runsAtLogon() const override { return schedule_.background.runsAtLogon(); }
    void setRunsAtLogon(bool on) override;
    ActiveGroup activeGroup() const override;
    int displaySeconds() const override { return schedule_.background.displaySeconds(); }
    void setLongTimerEnabled(bool on) override { schedule_.setLongTimerEnabled(on); }
    BackgroundSettings backgroundSettings() const override { return schedule_.background; }
    void Wiswis2_click() override { schedule_.Wiswis2_click(); }
    void seldate_click() override { schedule_.seldate_click(); }
    // Start as the popup's close button and the start-up run it: a pause the user set stands.
    void Command1_Click() override;
    void Command2_Click() override;
    void Command4_Click() override;
    void showWindow(AppWindow window) override;
    void popupTryMenu(const QPoint& globalPos) override;
    QWidget* widget() override { return this; }

    // The notification area.
    void Minimize();
    void Restore();
    // Removes the tray icon, destroys the popup and ends the program.
    void Exit();

    bool inNotificationArea() const { return inTray_; }

    // The tray icon's menu and the settings dialog's menu, made the first time they are asked for.
    QMenu* trayMenu();
    QMenu* settingsMenu();

    // A group picked from the tray menu: the same as the group chooser's pick (option.txt, then the
    // main window's copy and the popup's list).
    void chooseGroup(int group);

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void buildTray();
    // A named menu item whose handler runs in this window.
    template <typename Handler>
    QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption, Handler handler)
    {
        return addNamedAction(menu, name, caption, this, handler);
    }
    void refreshTrayTip();
    QString trayTipText() const;
    void watchActiveGroup();
    void showState(bool running);
    void refreshFields();
    void stopThenOpen(AppWindow window);
    // The Start button: the user's own Start, which ends a pause.
    void startByUser();
    void openWebPage(int ad);
    void blinkStartButton();
    void updateBlinking();

    Schedule schedule_;
    WindowOpener openWindow_;
    OlderRunValuesRemover removeOlderRunValues_;

    QWidget* client_ = nullptr;
    DigitsLineEdit* Text1_ = nullptr;
    DigitsLineEdit* Text2_ = nullptr;
    QRadioButton* Option1_ = nullptr;
    QRadioButton* Option2_ = nullptr;
    Shape* Shape1_ = nullptr;
    Command* Command1_ = nullptr;
    Command* Command2_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* Label6_ = nullptr;
    QMenu* tary_ = nullptr;
    QMenu* try_ = nullptr;
    TrayArea* TA1_ = nullptr;

    QTimer Timer2_;  // fills the defaults once, a second after start-up
    QTimer Timer4_;  // follows option.txt where the folder can't be watched
    QTimer Timer7_;  // blinks the Start button
    QFileSystemWatcher* groupWatcher_ = nullptr;
    QImage background_;  // three bytes a pixel: the picture has no transparency
    bool inTray_ = false;
    bool placed_ = false;           // centred at its first showing
    bool minimisePending_ = false;  // asked to start minimised, not yet seen so
    bool exiting_ = false;
};
