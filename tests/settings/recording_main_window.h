/*
 * Implements MainWindowLink for the settings tests without a real window. The text4, text6 and
 * timerEnabled fields are public, so a test can seed them before opening the dialog or inspect
 * them afterwards, while Text5, Text9 and Text2 always return fixed strings. Calls to
 * setLongTimerEnabled and Svsetting are counted, and popupTryMenu appends each position it gets.
 * Svsetting writes background.txt into the given data folder from the current fields, unless
 * failSvsetting is set.
 */
#pragma once
// A stand-in for the main window in the settings tests: keeps its shared fields, records every call and
// saves background.txt the way the main window does, or fails on demand.

#include "core/data_folder.h"
#include "core/main_window_link.h"
#include "core/settings_files.h"

#include <QList>
#include <QPoint>
#include <QWidget>

class RecordingMainWindow : public MainWindowLink {
public:
    explicit RecordingMainWindow(const DataFolder& folder) : folder_(folder) {}

    QString Text4() const override { return text4; }
    void setText4(const QString& fontName) override { text4 = fontName; }
    QString Text5() const override { return QStringLiteral("1"); }
    QString Text6() const override { return text6; }
    void setText6(const QString& flag) override { text6 = flag; }
    QString Text9() const override { return QStringLiteral("1"); }
    QString Text2() const override { return QStringLiteral("15"); }

    bool longTimerEnabled() const override { return timerEnabled; }
    void setLongTimerEnabled(bool on) override
    {
        timerEnabled = on;
        ++timerCalls;
    }

    // With failSvsetting set, this returns false before writing anything, and fills the error text
    // only when a pointer was given. Otherwise the result and any error come from
    // writeBackgroundSettings.
    bool Svsetting(QString* error = nullptr) override
    {
        ++svsettingCalls;
        if (failSvsetting) {
            if (error)
                *error = QStringLiteral("refused by the test");
            return false;
        }
        BackgroundSettings s{QStringLiteral("1"),  text4, text6, QStringLiteral("10"),
                             QStringLiteral("15"), false, true};
        return writeBackgroundSettings(folder_.file(QString::fromLatin1(datafiles::kBackground)), s, error);
    }
    void Wiswis2_click() override {}
    void seldate_click() override {}
    void Command1_Click() override {}
    void Command2_Click() override {}
    void Command4_Click() override {}
    void showWindow(AppWindow) override {}
    void popupTryMenu(const QPoint& globalPos) override { tryMenuAt << globalPos; }
    const DataFolder& dataFolder() const override { return folder_; }
    // There is no widget, so any code that asks the link for a parent or a position gets null.
    QWidget* widget() override { return nullptr; }

    QString text4 = QStringLiteral("Tahoma");
    QString text6 = QStringLiteral("0");
    bool timerEnabled = true;
    int timerCalls = 0;
    int svsettingCalls = 0;
    bool failSvsetting = false;
    QList<QPoint> tryMenuAt;

private:
    DataFolder folder_;
};
