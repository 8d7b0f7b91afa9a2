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

}  // namespace twips
