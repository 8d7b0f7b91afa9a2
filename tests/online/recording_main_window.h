/*
 * Implements MainWindowLink with plain public fields that tests set before a run and read
 * afterwards. Text4, Text6 and the long-timer flag round-trip through their setters, while Text5,
 * Text9 and Text2 always return fixed strings. Each click handler, Svsetting and popupTryMenu only
 * bump calls, and showWindow appends each requested window to shown in call order. The data folder
 * is copied at construction and handed back by reference, and widget() returns null.
 */
#pragma once
// A stand-in for the main window in the online tests: keeps its fields and counts the calls made to it.

#include "core/app_window.h"
#include "core/data_folder.h"
#include "core/main_window_link.h"

#include <QList>
#include <QPoint>
#include <QWidget>

namespace onlinetest {

class RecordingMainWindow : public MainWindowLink {
public:
    explicit RecordingMainWindow(const DataFolder& folder) : folder_(folder) {}

    QString Text4() const override { return text4; }
    void setText4(const QString& fontName) override { text4 = fontName; }
    QString Text5() const override { return QStringLiteral("1"); }
    QString Text6() const override { return text6; }
    void setText6(const QString& flag) override { text6 = flag; }
    QString Text9() const override { return QStringLiteral("1"); }
    QString Text2() const override { return QStringLiteral("10"); }
    bool longTimerEnabled() const override { return longTimer; }
    void setLongTimerEnabled(bool on) override { longTimer = on; }
    // Ignores the optional string argument. The comma operator counts the call and then always
    // reports success.
    bool Svsetting(QString* = nullptr) override { return ++calls, true; }
    void Wiswis2_click() override { ++calls; }
    void seldate_click() override { ++calls; }
    void Command1_Click() override { ++calls; }
    void Command2_Click() override { ++calls; }
    void Command4_Click() override { ++calls; }
    void showWindow(AppWindow window) override { shown.append(window); }
    void popupTryMenu(const QPoint&) override { ++calls; }
    const DataFolder& dataFolder() const override { return folder_; }
    QWidget* widget() override { return nullptr; }

    QString text4 = QStringLiteral("MS Sans Serif");
    QString text6 = QStringLiteral("0");
    bool longTimer = false;
    int calls = 0;
    QList<AppWindow> shown;

private:
    // A copy owned by this object, so the reference returned by dataFolder() stays valid as long
    // as the object does.
    DataFolder folder_;
};

}  // namespace onlinetest
