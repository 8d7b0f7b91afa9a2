#pragma once
// A stand-in for the main window in tests: keeps the shared fields and records every call.

#include "core/data_folder.h"
#include "core/settings_files.h"
#include "shell/app_window.h"
#include "shell/main_window_link.h"

#include <QList>
#include <QPoint>
#include <QStringList>
#include <functional>

namespace testsupport {

class RecordingMainWindow : public MainWindowLink {
public:
    // Svsetting saves background.txt in the data folder.
    explicit RecordingMainWindow(const DataFolder& dataFolder = DataFolder()) : folder(dataFolder) {}

    // The shared fields, as the main window keeps them (the display time and the run-at-logon flag as text).
    QString text2 = QStringLiteral("5");  // display time in seconds
    QString text4 = QStringLiteral("MS Sans Serif");
    QString text6 = QStringLiteral("0");
    ActiveGroup group = ActiveGroup::Builtin;
    bool longTimer = false;  // as the last setLongTimerEnabled left it

    DataFolder folder;
    QWidget* mainWidget = nullptr;  // what widget() returns

    // What was asked of it.
    QStringList calls;              // every call by name, in order, setters included
    QList<AppWindow> shownWindows;  // every showWindow
    QList<QPoint> tryMenuAt;        // every popupTryMenu
    QList<bool> longTimerSwitches;  // every setLongTimerEnabled
    int count(const QString& name) const { return int(calls.count(name)); }
    // Runs after each call is recorded, with its name: e.g. to do what the real procedure does besides.
    std::function<void(const QString& name)> onCall;

    QString popupFontName() const override { return text4; }
    void setPopupFontName(const QString& fontName) override
    {
        text4 = fontName;
        record("setPopupFontName");
    }
    std::optional<bool> runsAtLogon() const override { return backgroundSettings().runsAtLogon(); }
    void setRunsAtLogon(bool on) override
    {
        text6 = on ? QStringLiteral("1") : QStringLiteral("0");
        record("setRunsAtLogon");
    }
    ActiveGroup activeGroup() const override { return group; }
    int displaySeconds() const override { return backgroundSettings().displaySeconds(); }

    void setLongTimerEnabled(bool on) override
    {
        longTimer = on;
        longTimerSwitches.append(on);
        record("setLongTimerEnabled");
    }

    // The interval is not among the shared fields: saved as 10 minutes.
    BackgroundSettings backgroundSettings() const override
    {
        return {QStringLiteral("1"), text4, text6, QStringLiteral("10"), text2, false, true};
    }
    // Saves background.txt as the main window's Svsetting does (not called through the link).
    bool Svsetting()
    {
        record("Svsetting");
        return writeBackgroundSettings(folder.file(QString::fromLatin1(datafiles::kBackground)), backgroundSettings());
    }
    void Wiswis2_click() override { record("Wiswis2_click"); }
    void seldate_click() override { record("seldate_click"); }
    void Command1_Click() override { record("Command1_Click"); }
    void Command2_Click() override { record("Command2_Click"); }
    void Command4_Click() override { record("Command4_Click"); }
    void showWindow(AppWindow window) override
    {
        shownWindows.append(window);
        record("showWindow");
    }
    void popupTryMenu(const QPoint& globalPos) override
    {
        tryMenuAt.append(globalPos);
        record("popupTryMenu");
    }
    const DataFolder& dataFolder() const { return folder; }
    QWidget* widget() override { return mainWidget; }

private:
    void record(const char* name)
    {
        const QString call = QString::fromLatin1(name);
        calls.append(call);
        if (onCall)
            onCall(call);
    }
};

}  // namespace testsupport
