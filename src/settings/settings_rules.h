#pragma once
// The settings dialog's rules that need no window: corners and their marker, speeds and their stored
// steps, font presets, the run-at-logon flag at load and the blink colours.

#include "controls/colour.h"

#include <QPoint>
#include <QString>
#include <QStringList>

namespace settingsrules {

// The four corner options of the picker, in the order the picker looks at them.
enum class Corner { TopRight, BottomRight, BottomLeft, TopLeft };

Corner cornerFromSides(bool right, bool bottom);
bool isRight(Corner c);
bool isBottom(Corner c);
// The marker's place inside the picture, in twips: left 1560 (right) or 60, top 900 (bottom) or 50.
QPoint cornerMarkerPlace(bool right, bool bottom);

// The ten speeds of the speed lists, "10" to "100".
QStringList speedItems();
// The speed a stored step shows: the step (rounded) divided by 2 without remainder, as text.
QString speedTextForStep(double step);
// The step stored for a speed list's text; a list without a selection stores 100, the step of speed 50,
// since a step of 0 would keep the popup from ever finishing its slide.
double stepForSpeedText(const QString& text);
inline constexpr char kDefaultSpeed[] = "50";

// The size and boldness a preferred font brings: Tahoma 13 bold, MS Sans Serif 14 bold, others 14 plain.
struct FontPreset {
    double size;
    bool bold;
};
FontPreset fontPreset(const QString& fontName);
QStringList preferredFonts();  // the items of the font combo
inline constexpr char kDefaultFont[] = "Times New Roman";

// The font name kept after the font dialog's OK. The dialog offers the family a stored name is drawn with
// (an installed one that stands in for a Windows font); choosing that family again keeps the stored name.
QString fontNameAfterDialog(const QString& storedName, const QString& offeredFamily, const QString& chosenFamily);

// A blinking value: a becomes b, b becomes a, any other value stays.
colour::Bgr blink(colour::Bgr value, colour::Bgr a, colour::Bgr b);

// The font size as stored: decimal text, whole sizes without a point ("14", "13.5").
QString fontSizeText(double pointSize);
// A stored font size the sample can take: a positive number, or nothing.
bool parseFontSize(const QString& text, double& size);

}  // namespace settingsrules
