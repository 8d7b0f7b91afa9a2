/*
 * Implements MainWindowLink with fixed answers from the getters and a name appended to calls for
 * each setter, save or click, so a test can check which calls another window made and in what
 * order. Only the group returned by Text9 can change, through setGroup, and seldate_click can run
 * a test's hook.
 */
#pragma once
// A stand-in for the main window that keeps its group copy settable and counts the calls other windows make.

#include "core/app_window.h"
#include "core/data_folder.h"
#include "core/main_window_link.h"

#include <QPoint>
#include <QStringList>
#include <functional>

class RecordingMainWindow : public MainWindowLink {
public:
    // The group defaults to "2". Text9 returns it, and the folder is held by copy for dataFolder.
    explicit RecordingMainWindow(const DataFolder& folder, const QString& group = QStringLiteral("2"))
        : folder_(folder), group_(group)
    {
    }

    void setGroup(const QString& group) { group_ = group; }
    // Runs at each seldate_click, e.g. to see what the file holds at that moment.
    std::function<void()> onReload;

    // Only the setters, Svsetting, the click handlers, showWindow and popupTryMenu add names; the
    // getters record nothing.
    QStringList calls;  // "seldate_click", "Wiswis2_click", ... in order
    // Counts the entries that exactly equal name.
    int count(const QString& name) const { return int(calls.count(name)); }

    // The getters return the same constants on every call, whatever the setters were given.
    QString Text4() const override { return QStringLiteral("Tahoma"); }
    void setText4(const QString&) override { calls << QStringLiteral("setText4"); }
    QString Text5() const override { return QStringLiteral("1"); }
    QString Text6() const override { return QStringLiteral("0"); }
    void setText6(const QString&) override { calls << QStringLiteral("setText6"); }
    QString Text9() const override { return group_; }
    QString Text2() const override { return QStringLiteral("5"); }
    bool longTimerEnabled() const override { return false; }
    void setLongTimerEnabled(bool) override { calls << QStringLiteral("setLongTimerEnabled"); }
    // Records the call and always reports success, never touching the error string.
    bool Svsetting(QString*) override
    {
        calls << QStringLiteral("Svsetting");
        return true;
    }
    void Wiswis2_click() override { calls << QStringLiteral("Wiswis2_click"); }
    // The call is recorded before the hook runs, so the hook already finds "seldate_click" in
    // calls.
    void seldate_click() override
    {
        calls << QStringLiteral("seldate_click");
        if (onReload)
            onReload();
    }
    void Command1_Click() override { calls << QStringLiteral("Command1_Click"); }
    void Command2_Click() override { calls << QStringLiteral("Command2_Click"); }
    void Command4_Click() override { calls << QStringLiteral("Command4_Click"); }
    void showWindow(AppWindow) override { calls << QStringLiteral("showWindow"); }
    void popupTryMenu(const QPoint&) override { calls << QStringLiteral("popupTryMenu"); }
    const DataFolder& dataFolder() const override { return folder_; }
    // No real widget exists, so code that takes this as a parent gets null.
    QWidget* widget() override { return nullptr; }

private:
    DataFolder folder_;
    QString group_;
};
