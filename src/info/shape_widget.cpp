/*
 * Paints a decorative shape that lets mouse events through to the widget beneath. The setters
 * store the colour or width and schedule a repaint. The next paint reads the stored values.
 */
#include "info/shape_widget.h"

#include <QPainter>

ShapeWidget::ShapeWidget(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::setFill(const QColor& c)
{
    fill_ = c;
    update();
}

void ShapeWidget::setBorder(const QColor& c, int width)
{
    border_ = c;
    borderWidth_ = width;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Only curves and lines are antialiased; a plain rectangle keeps hard pixel edges.
    painter.setRenderHint(QPainter::Antialiasing, kind_ != Kind::Rectangle);
    if (kind_ == Kind::HorizontalLine) {
        // The line is drawn at least one pixel wide, even when the border width is 0.
        painter.setPen(QPen(border_, qMax(1, borderWidth_)));
        painter.drawLine(0, height() / 2, width(), height() / 2);
        return;
    }
    painter.setBrush(fill_.isValid() ? QBrush(fill_) : Qt::NoBrush);
    if (borderWidth_ > 0)
        painter.setPen(QPen(border_, borderWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    else
        painter.setPen(Qt::NoPen);
    // Keep the whole pen inside the widget.
    const qreal inset = borderWidth_ / 2.0;
    // For example, a border width of 4 gives an inset of 2, so on a 100-pixel-wide widget the
    // outline runs from 2 to 98 and the 4-pixel pen fills 0 to 100.
    const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    switch (kind_) {
        case Kind::Rectangle:
            painter.drawRect(area);
            break;
        case Kind::RoundedRectangle:
            painter.drawRoundedRect(area, 10, 10);
            break;
        case Kind::Ellipse:
            painter.drawEllipse(area);
            break;
        // The line was already drawn and returned above; the case is listed so the switch names
        // every kind.
        case Kind::HorizontalLine:
            break;
    }
}
