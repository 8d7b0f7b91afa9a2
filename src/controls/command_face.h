#pragma once
// How a Command looks: gradient face, two-pixel bevel, grey outline with rounded corners, light-colour halo
// around the caption, the engraved caption of a disabled button, focus ring. Painted completely by hand, in
// pixels.

#include "controls/colour.h"
#include "controls/command_button.h"

#include <QFont>
#include <QPoint>
#include <QRegion>
#include <QSize>
#include <QString>

class QPainter;

colour::Bgr ShadeColor(colour::Bgr c, int k);  // subtract k from each channel, clamped to 0..255

// The face colours of one state, from the back colour and H (the client height minus 1).
struct CommandFaceColours {
    colour::Bgr base, outerTopLeft, innerTopLeft, outerBottomRight, innerBottomRight;
    float step;  // shade added per face row: positive darkens downwards, negative (pressed) lightens
};
CommandFaceColours CommandColoursFor(colour::Bgr backColor, Command::State state, int H);
colour::Bgr CommandFaceRow(const CommandFaceColours& colours, int row);

// The rectangle the caption is centred in, inclusive pixel positions.
struct CommandTextArea {
    int left = 0, top = 0, right = 0, bottom = 0;
};
// Top-left corner of a caption tw x th centred over the area, shifted by p (1 when pressed).
QPoint CommandCaptionOrigin(const CommandTextArea& area, int tw, int th, int p);

// Everything one painting of a button depends on.
struct CommandLook {
    colour::Bgr backColor, foreColor, focusColor, lightColor;
    bool useLightColor = true;
    int backStyle = 0;  // 0 gradient face, anything else plain
    QString caption;
    QFont font;
    Command::State state = Command::Normal;
    bool enabled = true;
    bool focusRing = false;
};
// Paints the whole button, `size` its client size.
void paintCommandFace(QPainter& painter, QSize size, const CommandLook& look);

// The button's window shape: the client area with corners rounded by 4 x 4 ellipses, the outline's outer edge.
QRegion commandShape(QSize size);
