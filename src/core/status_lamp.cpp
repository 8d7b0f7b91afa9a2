/*
 * Draws a filled circle with a black outline in the set colour; setColour repaints only when the
 * colour really changes.
 */
#include "core/status_lamp.h"

#include <QPainter>

StatusLamp::StatusLamp(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

void StatusLamp::setColour(const QColor& colour)
{
    if (colour == colour_)
        return;
    colour_ = colour;
    update();
}

void StatusLamp::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(colour_);
    // The largest circle that fits the widget, inset half a pixel so the one-pixel outline stays
    // inside it.
    const qreal side = std::min(width(), height()) - 1;
    p.drawEllipse(QRectF(0.5, 0.5, side, side));
}
