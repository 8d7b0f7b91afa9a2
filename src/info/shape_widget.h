#pragma once
// A drawn shape of a window's design (rectangle, rounded rectangle, ellipse, line): pure decoration that lets
// the mouse through to the window beneath.

#include <QColor>
#include <QWidget>

class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, RoundedRectangle, Ellipse, HorizontalLine };

    ShapeWidget(Kind kind, QWidget* parent);

    Kind kind() const { return kind_; }
    // No fill colour: only the outline is drawn.
    void setFill(const QColor& c);
    QColor fill() const { return fill_; }
    // Border width 0: no outline.
    void setBorder(const QColor& c, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    QColor fill_;
    QColor border_ = Qt::black;
    int borderWidth_ = 1;
};
