#pragma once
// A drawn shape of a window (rectangle or rounded rectangle, with a border and an optional hatched
// fill) that lets the mouse through to what lies below it.

#include <QWidget>
#include <cstdint>

class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    explicit ShapeWidget(QWidget* parent = nullptr);

    std::uint32_t BorderColor() const { return borderColor_; }
    void setBorderColor(std::uint32_t bgr);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int px);
    void setRounded(bool on);
    // A fill hatched with `pattern` in the 0x00BBGGRR colour; Qt::NoBrush leaves the inside clear.
    void setFill(Qt::BrushStyle pattern, std::uint32_t bgr);
    // Leaves the top border open between two x positions (pixels), where a heading label stands.
    void setTopGap(int fromX, int toX);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::uint32_t borderColor_ = 0;
    int borderWidth_ = 1;
    bool rounded_ = false;
    Qt::BrushStyle fillPattern_ = Qt::NoBrush;
    std::uint32_t fillColor_ = 0;
    int gapFrom_ = 0;
    int gapTo_ = 0;
};
