#pragma once
// A rectangle outline drawn inside its bounds, the frame laid over the popup's picture.

#include <QColor>
#include <QWidget>

class FrameShape : public QWidget {
    Q_OBJECT
public:
    explicit FrameShape(QWidget* parent = nullptr);

    QColor borderColor() const { return color_; }
    void setBorderColor(const QColor& color);
    int borderWidth() const { return width_; }
    void setBorderWidth(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_ = Qt::black;
    int width_ = 1;
};
