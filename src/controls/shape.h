#pragma once
// A window's drawn shape (rectangle, rounded rectangle, ellipse, line), outlined, optionally filled; mouse-transparent.

#include "controls/colour.h"

#include <QBrush>
#include <QColor>
#include <QWidget>

class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, RoundedRectangle, Ellipse, HorizontalLine };

    Shape(Kind kind, QWidget* parent);
    explicit Shape(QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    void setKind(Kind kind);
    // Switches between a rounded and a plain rectangle.
    void setRounded(bool on);

    // The outline's colour as the settings files keep colours, exactly as it was set.
    colour::Bgr BorderColor() const { return borderBgr_; }
    void setBorderColor(colour::Bgr bgr);
    QColor borderColor() const { return border_; }
    void setBorder(const QColor& colour, int width);
    // Outline width in pixels; 0 draws no outline (a line is still drawn one pixel wide).
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int px);

    // A solid fill; an invalid colour leaves the inside clear.
    void setFill(const QColor& colour);
    // A fill hatched with `pattern` in a stored colour; Qt::NoBrush leaves the inside clear.
    void setFill(Qt::BrushStyle pattern, colour::Bgr bgr);
    // The fill's colour, invalid when the inside is clear.
    QColor fill() const;

    // Leaves the top border of a rectangle open between two x positions (pixels), where a heading label stands.
    void setTopGap(int fromX, int toX);

    // Corner radius of a rounded rectangle in pixels; a negative radius takes a quarter of the shorter side.
    void setCornerRadius(qreal radius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_ = Kind::Rectangle;
    colour::Bgr borderBgr_;
    QColor border_ = Qt::black;
    int borderWidth_ = 1;
    QBrush fill_;
    int gapFrom_ = 0;
    int gapTo_ = 0;
    qreal cornerRadius_ = -1;
};
