#pragma once
// The texts the program added to its Arabic interface beyond the original windows' captions: the names a screen
// reader speaks, the tray menu's popup items, the desktop notification's parts. They are kept together so that
// they can go through the translation system as one table.

#include "controls/shape.h"

#include <QColor>
#include <QString>

namespace interfacetexts {

// Pictures and colours as a screen reader presents them: a shape by its kind, its
// colours as "#rrggbb" (the outline's, then the fill's when it has one); the colour palette.
QString shapeName(Shape::Kind kind);
QString shapeColours(const QColor& outline, const QColor& fill);
QString colourPaletteName();
// The settings gallery's list of background pictures.
QString backgroundListName();

// The reminder popup as a screen reader presents it.
QString popupName();
QString popupHoldName();
QString popupCopyName();
QString popupCloseName();

// The tray menu's items for the popup that is showing.
QString trayPopupMenu();
QString trayHoldPopup();
QString trayCopyPopup();
QString trayClosePopup();

// The desktop notification a reminder can be sent as.
QString notificationTitle();
QString notificationCopy();
QString notificationOption();

}  // namespace interfacetexts
