#pragma once
// The program's own PNG pictures, read as PNG without asking the image plugins: Qt otherwise loads every
// plugin it has (gif, ico, jpeg, svg) to ask whether it can read the file, even when the format is named.

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>

// The picture, or a null pixmap when the file is missing or not a PNG.
QPixmap readPng(const QString& path);
// The same as an image, for a picture kept in a format of its own.
QImage readPngImage(const QString& path);

// An icon drawn from PNG files of several sizes, each decoded only when a size near it is first asked for:
// a program that waits in the notification area decodes just the tray's size.

// `pathPattern` holds "%1" where the side in pixels goes (":/icons/qorvel-%1.png"); `sides` are the sizes
// there are files for.
QIcon pngIcon(const QString& pathPattern, const QList<int>& sides);
