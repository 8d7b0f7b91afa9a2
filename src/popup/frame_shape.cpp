/*
 * Paints a solid outline of borderWidth pixels inside the widget's rectangle and lets mouse events
 * through; each setter repaints.
 */
#include "popup/frame_shape.h"

#include <QPainter>

FrameShape::FrameShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void FrameShape::setBorderColor(const QColor& color)
{
    color_ = color;
    update();
}

void FrameShape::setBorderWidth(int pixels)
{
    // A width below 1 is raised to 1, so some border always shows.
    width_ = std::max(1, pixels);
    update();
}

void FrameShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    // Four bands along the edges, so the whole width lies inside the shape's bounds.
    painter.fillRect(QRect(r.left(), r.top(), r.width(), width_), color_);
    // bottom() is the height minus one, hence the +1: a width of 3 on a widget 100 high fills rows
    // 97 to 99.
    painter.fillRect(QRect(r.left(), r.bottom() - width_ + 1, r.width(), width_), color_);
    painter.fillRect(QRect(r.left(), r.top(), width_, r.height()), color_);
    painter.fillRect(QRect(r.right() - width_ + 1, r.top(), width_, r.height()), color_);
}
