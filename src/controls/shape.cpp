#include "controls/shape.h"

#include "controls/interface_texts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <algorithm>

namespace {

// A screen reader meets a shape as a picture: named by what it is (a frame, an ellipse, a line) unless it was
// given a name, and described by its colours, which is all it shows.
class ShapeAccessible : public QAccessibleWidget {
public:
    explicit ShapeAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* shape = static_cast<const Shape*>(widget());
        if (t == QAccessible::Name && shape->accessibleName().isEmpty())
            return interfacetexts::shapeName(shape->kind());
        if (t == QAccessible::Description && shape->accessibleDescription().isEmpty())
            return interfacetexts::shapeColours(shape->borderColor(), shape->fill());
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* shapeAccessibleFactory(const QString& key, QObject* object)
{
    if (key == QLatin1String("Shape") && object && object->isWidgetType())
        return new ShapeAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

Shape::Shape(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(shapeAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Only the shape is painted: whatever lies beneath shows through the clear parts.
    setAttribute(Qt::WA_NoSystemBackground);
}

Shape::Shape(QWidget* parent) : Shape(Kind::Rectangle, parent) {}

void Shape::setKind(Kind kind)
{
    kind_ = kind;
    update();
}

void Shape::setRounded(bool on)
{
    setKind(on ? Kind::RoundedRectangle : Kind::Rectangle);
}

void Shape::setBorderColor(colour::Bgr bgr)
{
    borderBgr_ = bgr;
    border_ = bgr.toQColor();
    update();
}

void Shape::setBorder(const QColor& colour, int width)
{
    border_ = colour;
    borderBgr_ = colour::Bgr::fromQColor(colour);
    borderWidth_ = std::max(0, width);
    update();
}

void Shape::setBorderWidth(int px)
{
    borderWidth_ = std::max(0, px);
    update();
}

void Shape::setFill(const QColor& colour)
{
    fill_ = colour.isValid() ? QBrush(colour) : QBrush();
    update();
}

void Shape::setFill(Qt::BrushStyle pattern, colour::Bgr bgr)
{
    fill_ = pattern == Qt::NoBrush ? QBrush() : QBrush(bgr.toQColor(), pattern);
    update();
}

QColor Shape::fill() const
{
    return fill_.style() == Qt::NoBrush ? QColor() : fill_.color();
}

void Shape::setTopGap(int fromX, int toX)
{
    gapFrom_ = std::min(fromX, toX);
    gapTo_ = std::max(fromX, toX);
    update();
}

void Shape::setCornerRadius(qreal radius)
{
    cornerRadius_ = radius;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A plain rectangle keeps its edges on whole pixels; curves and lines are smoothed.
    p.setRenderHint(QPainter::Antialiasing, kind_ != Kind::Rectangle);
    if (kind_ == Kind::HorizontalLine) {
        p.setPen(QPen(border_, std::max(1, borderWidth_)));
        p.drawLine(0, height() / 2, width(), height() / 2);
        return;
    }
    if (borderWidth_ > 0)
        p.setPen(QPen(border_, borderWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    else
        p.setPen(Qt::NoPen);
    p.setBrush(fill_);
    // The outline lies inside the shape's rectangle, as the designs' shapes draw it.
    const qreal inset = borderWidth_ / 2.0;
    const QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    switch (kind_) {
        case Kind::Rectangle:
            if (gapTo_ > gapFrom_) {
                // An open outline: a polyline has no inside to fill.
                p.drawPolyline(QPolygonF{QPointF(gapFrom_, r.top()), r.topLeft(), r.bottomLeft(), r.bottomRight(),
                                         r.topRight(), QPointF(gapTo_, r.top())});
            } else {
                p.drawRect(r);
            }
            break;
        case Kind::RoundedRectangle: {
            const qreal radius = cornerRadius_ >= 0 ? cornerRadius_ : std::min(r.width(), r.height()) / 4;
            p.drawRoundedRect(r, radius, radius);
            break;
        }
        case Kind::Ellipse:
            p.drawEllipse(r);
            break;
        case Kind::HorizontalLine:
            break;
    }
}
