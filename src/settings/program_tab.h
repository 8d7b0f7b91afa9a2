#pragma once
// The settings dialog's tab " اعدادات البرنامج": run at logon, the alert sound, the windows' language, and the
// font of the reminder text with its sample.

#include "core/interface_language.h"
#include "core/popup_settings_file.h"

#include <QWidget>
#include <optional>

class Command;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class Shape;

class ProgramTab : public QWidget {
    Q_OBJECT
public:
    explicit ProgramTab(QWidget* parent = nullptr);

    // Shows run at logon, the sound and the font's size, bold and italic of the stored settings.
    void load(const PopupSettings& s);
    // The main window's run-at-logon flag decides the box when it holds one; the box stays as it is otherwise.
    void takeRunAtLogonFlag(std::optional<bool> flag);
    // The font name comes from the main window.
    void setFontName(const QString& name);
    // Puts run at logon, the sound and the font's size, bold and italic into `s`.
    void store(PopupSettings& s) const;

    // The windows' language, which takes effect at the next start.
    void setInterfaceLanguage(interfacelanguage::Choice choice);
    interfacelanguage::Choice interfaceLanguage() const;

    bool runAtLogon() const;
    // The sample's font: the font the popup will use.
    QFont sampleFont() const;
    Command* fontButton() const { return Command4; }

    void Combo2_Click();         // a preferred font chosen
    void Combo2_Enter();         // a font name typed and confirmed
    void LumoButtonV21_Click();  // default font
    void Command4_Click();       // more fonts: the font dialog
    void Check1_Click();

    QString Text1() const { return text1_; }

private:
    bool refuseUnstorableFontName(const QString& name);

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
    QLabel* languageCaption_ = nullptr;
    QComboBox* language_ = nullptr;
    QString text1_;  // "1" or "0", mirror of Check1
};
