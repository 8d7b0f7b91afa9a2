#pragma once
// WrappingOptionButton: an option button whose caption wraps onto further lines inside its fixed place,
// as a caption longer than the button's width needs.

#include <QRadioButton>

class WrappingOptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit WrappingOptionButton(const QString& text, QWidget* parent = nullptr);

    // The part of the button the caption is drawn in.
    QRect captionRect() const;
    // The button's own place when its caption, wrapped, fits in it; else the one-line size a clipped caption needs.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QRect indicatorRect() const;
};
