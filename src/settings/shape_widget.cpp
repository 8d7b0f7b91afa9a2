/*
 * Paints a border, with an optional hatched fill, as a plain, rounded or top-open rectangle. Each
 * setter stores its value and calls update, so the next paintEvent draws the new state. Colours
 * are kept as BGR numbers and turned into QColor only while painting.
 */
#include "settings/shape_widget.h"

#include "controls/colour.h"

#include <QPainter>

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ShapeWidget::setBorderColor(std::uint32_t bgr)
{
    borderColor_ = bgr;
    update();
}

void ShapeWidget::setBorderWidth(int px)
{
    // Widths below 1 become 1.
    borderWidth_ = std::max(1, px);
    update();
}

void ShapeWidget::setRounded(bool on)
{
    rounded_ = on;
    update();
}

void ShapeWidget::setFill(Qt::BrushStyle pattern, std::uint32_t bgr)
{
    fillPattern_ = pattern;
    fillColor_ = bgr;
    update();
}

void ShapeWidget::setTopGap(int fromX, int toX)
{
    gapFrom_ = std::min(fromX, toX);
    gapTo_ = std::max(fromX, toX);
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, rounded_);
    // Only the low 24 bits are read, so a high byte set in the stored value does not change the
    // colour.
    QPen pen(colour::fromBgr(borderColor_ & 0xFFFFFF), borderWidth_);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(fillPattern_ == Qt::NoBrush ? QBrush() : QBrush(colour::fromBgr(fillColor_ & 0xFFFFFF), fillPattern_));
    // The border lies inside the shape's rectangle, as the old shapes drew it.
    const qreal inset = borderWidth_ / 2.0;
    // The rectangle is moved in by half the pen width on each side: a 3-pixel border is inset 1.5,
    // so the whole stroke lies inside.
    const QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (rounded_) {
        // The radius is a quarter of the shorter side, so 200×80 gives 20. A rounded shape ignores
        // the top gap.
        const qreal radius = std::min(r.width(), r.height()) / 4;
        p.drawRoundedRect(r, radius, radius);
    } else if (gapTo_ > gapFrom_) {
        p.drawPolyline(QPolygonF{QPointF(gapFrom_, r.top()), r.topLeft(), r.bottomLeft(), r.bottomRight(), r.topRight(),
                                 QPointF(gapTo_, r.top())});
    } else {
        p.drawRect(r);
    }
}
