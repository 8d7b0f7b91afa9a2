/*
 * Implements the main-window link for tests that need no real window. Each setter and procedure
 * appends its own name to calls, and the getters return fixed strings or false. showWindow also
 * appends the asked-for window to shownWindows and then passes it to onShowWindow. A test reads
 * calls and shownWindows afterwards to see which procedures the code under test used, and in what
 * order.
 */
#pragma once
// A stand-in for the main window that records which of its procedures the information windows call.

#include "core/app_window.h"
#include "core/data_folder.h"
#include "core/main_window_link.h"

#include <QList>
#include <QStringList>
#include <functional>

class RecordingMainWindow : public MainWindowLink {
public:
    // Only setters and procedures append here; getters never do, so an empty list means nothing
    // was set or run.
    QStringList calls;              // the procedures called, in order
    QList<AppWindow> shownWindows;  // the windows asked for through showWindow
    // Optional; called after the window has been appended, so a handler already sees it in
    // shownWindows.
    std::function<void(AppWindow)> onShowWindow;

    QString Text4() const override { return QString(); }
    void setText4(const QString&) override { calls << QStringLiteral("setText4"); }
    QString Text5() const override { return QString(); }
    QString Text6() const override { return QStringLiteral("0"); }
    void setText6(const QString&) override { calls << QStringLiteral("setText6"); }
    QString Text9() const override { return QStringLiteral("1"); }
    QString Text2() const override { return QStringLiteral("5"); }
    bool longTimerEnabled() const override { return false; }
    void setLongTimerEnabled(bool) override { calls << QStringLiteral("setLongTimerEnabled"); }
    // Always reports success and leaves the string argument untouched.
    bool Svsetting(QString*) override
    {
        calls << QStringLiteral("Svsetting");
        return true;
    }
    void Wiswis2_click() override { calls << QStringLiteral("Wiswis2_click"); }
    void seldate_click() override { calls << QStringLiteral("seldate_click"); }
    void Command1_Click() override { calls << QStringLiteral("Command1_Click"); }
    void Command2_Click() override { calls << QStringLiteral("Command2_Click"); }
    void Command4_Click() override { calls << QStringLiteral("Command4_Click"); }
    void showWindow(AppWindow window) override
    {
        calls << QStringLiteral("showWindow");
        shownWindows << window;
        if (onShowWindow)
            onShowWindow(window);
    }
    void popupTryMenu(const QPoint&) override { calls << QStringLiteral("popupTryMenu"); }
    // Every caller gets the same default-constructed folder_.
    const DataFolder& dataFolder() const override { return folder_; }
    QWidget* widget() override { return nullptr; }

private:
    DataFolder folder_;
};
