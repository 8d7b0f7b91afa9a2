#pragma once
// An icon drawn from PNG files of several sizes, each decoded only when a size near it is first asked for.
// A program that waits in the notification area then decodes just the tray's size; and naming the format
// keeps Qt from loading every image plugin to guess it.

#include <QIcon>
#include <QList>
#include <QString>

// `pathPattern` holds "%1" where the side in pixels goes (":/icons/qorvel-%1.png"); `sides` are the sizes
// there are files for.
QIcon pngIcon(const QString& pathPattern, const QList<int>& sides);
