#pragma once
// The settings dialog's tab "خصائص إخرى": the corner the popup comes out of, how fast it appears and
// disappears, and whether reminders go to the desktop's notifications instead.

#include "core/popup_settings_file.h"

#include <QWidget>

class Command;
class CornerPicker;
class QCheckBox;
class QComboBox;
class QLabel;

class CornerTab : public QWidget {
    Q_OBJECT
public:
    explicit CornerTab(QWidget* parent = nullptr);

    // Shows the corner and the speeds of the stored settings; a speed that is no item of the list shows none.
    void load(const PopupSettings& s);
    // Puts the corner and the steps (speed x 2, the default speed for a list without a choice) into `s`.
    void store(PopupSettings& s) const;

    void Command3_Click();  // default speed

    // The choice of the desktop's notifications in place of the popup (kept in extras.txt).
    void setDesktopNotifications(bool on);
    bool desktopNotifications() const;

    CornerPicker* Picture1() const { return Picture1_; }

private:
    QLabel* Label9 = nullptr;
    CornerPicker* Picture1_ = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* Combo1[2] = {};
    Command* Command3 = nullptr;
    QCheckBox* desktopNotices_ = nullptr;
};
