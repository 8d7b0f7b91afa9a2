/*
 * Implements MainWindowLink without any real window, so a popup under test can be driven and
 * observed. The settings it reads come from fixed strings or from public fields a test sets
 * beforehand, and setText4 writes back into fontName. Each action procedure appends its own name
 * to calls, so a test can compare the exact sequence the popup produced. setLongTimerEnabled
 * likewise keeps every value it is given.
 */
#pragma once
// A stand-in for the main window that records what the popup asks of it.

#include "core/data_folder.h"
#include "core/main_window_link.h"

#include <QStringList>
#include <functional>

class RecordingMainWindow : public MainWindowLink {
public:
    QString fontName = QStringLiteral("MS Sans Serif");
    QString displayTime = QStringLiteral("3");
    bool longTimer = false;
    QList<bool> longTimerSwitches;  // every setLongTimerEnabled call, in order
    QStringList calls;              // the public procedures called, in order
    std::function<void()> onStop;   // what Stop does besides being recorded (e.g. destroying the popup)
    DataFolder folder;

    QString Text4() const override { return fontName; }
    void setText4(const QString& name) override { fontName = name; }
    QString Text5() const override { return QStringLiteral("1"); }
    QString Text6() const override { return QStringLiteral("0"); }
    void setText6(const QString&) override {}
    QString Text9() const override { return QStringLiteral("1"); }
    QString Text2() const override { return displayTime; }

    bool longTimerEnabled() const override { return longTimer; }
    void setLongTimerEnabled(bool on) override
    {
        longTimer = on;
        longTimerSwitches.append(on);
    }

    // The comma operator records the call and then yields true; the optional string argument is
    // never filled in.
    bool Svsetting(QString* = nullptr) override { return record("Svsetting"), true; }
    void Wiswis2_click() override { record("Wiswis2_click"); }
    void seldate_click() override { record("seldate_click"); }
    void Command1_Click() override { record("Command1_Click"); }
    void Command2_Click() override
    {
        record("Command2_Click");
        if (onStop)
            onStop();
    }
    void Command4_Click() override { record("Command4_Click"); }
    void showWindow(AppWindow) override { record("showWindow"); }
    void popupTryMenu(const QPoint&) override { record("popupTryMenu"); }
    const DataFolder& dataFolder() const override { return folder; }
    // Returns null: no widget stands behind this object.
    QWidget* widget() override { return nullptr; }

private:
    void record(const char* name) { calls.append(QString::fromLatin1(name)); }
};
