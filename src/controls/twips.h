#pragma once
// Conversions between twips (the unit every window layout here is written in) and logical pixels.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace twips {

inline constexpr int kPerInch = 1440;
inline constexpr int kPerPixel = 15;  // at 96 logical DPI; Qt scales logical pixels for high-DPI screens

constexpr int toPixels(int t)
{
    return t >= 0 ? (t + kPerPixel / 2) / kPerPixel : -((-t + kPerPixel / 2) / kPerPixel);
}
constexpr int fromPixels(int px)
{
    return px * kPerPixel;
}

// A rectangle given as left, top, width and height in twips.
inline QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}
inline QSize size(int width, int height)
{
    return QSize(toPixels(width), toPixels(height));
}
inline QPoint point(int left, int top)
{
    return QPoint(toPixels(left), toPixels(top));
}

// A rectangle as the layouts give it, in twips. A type of its own, so a rectangle in pixels is never taken for
// one in twips, nor the other way round.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    QRect toPixels() const { return rect(left, top, width, height); }
};

// A size in twips, as the layouts give a window's client area.
struct Size {
    int width = 0;
    int height = 0;

    QSize toPixels() const { return size(width, height); }
};

}  // namespace twips
