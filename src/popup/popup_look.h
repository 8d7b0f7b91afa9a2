#pragma once
// The reminder popup's look and settings as read from "sc.txt" when the popup is created.

#include <QColor>
#include <QImage>
#include <QString>
#include <optional>

class DataFolder;
class StoredPopupSettings;

// What the popup takes from "sc.txt"; every member starts at the popup's design value. The values that
// the popup keeps as texts (steps, sides, sound flag) stay texts and are compared as texts.
struct PopupLook {
    QString growStep = QStringLiteral("100");  // kept by the popup in `Text3`
    QString shrinkStep;                        // `Text1`'s text
    QString soundFlag;                         // `Text1`'s tag: "0" silent, anything else plays
    QString verticalSide;                      // `Text2`'s text: "True" bottom
    QString horizontalSide;                    // `Text2`'s tag: "True" right

    QString fontName = QStringLiteral("MS Sans Serif");
    qreal pointSize = 12;
    bool bold = false;
    bool italic = false;
    std::optional<QColor> textColour;  // none: the window-text colour

    bool frameShown = true;
    QColor frameColour = QColor(0xFF, 0xFF, 0xC0);  // light yellow

    QString pictureFile;  // the picture shown, empty when none could be read
    QImage picture;

    // How many of the reading steps took effect (all of them for a whole, sound record).
    int stepsDone = 0;
    bool complete() const;
};

// Takes the look from "sc.txt" part by part: a part whose fields are missing or can't be taken keeps its design
// value and the other parts are read all the same. A picture that can't be shown gives way to the first
// background in `backgroundFolder`. `fontName` is the main window's choice.
PopupLook popupLookFrom(const StoredPopupSettings& stored, const QString& backgroundFolder, const QString& fontName);
// The same with "sc.txt" and the backgrounds of `folder`.
PopupLook readPopupLook(const DataFolder& folder, const QString& fontName);

// Reads a picture by its content, whatever its name says (a BMP named ".jpg" shows); a picture too large to hold
// is not read.
QImage readPicture(const QString& path);

// A file name from a data file is used only as a plain name inside its folder.
bool isPlainFileName(const QString& name);
