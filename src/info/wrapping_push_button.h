#pragma once
// A standard push button whose caption wraps onto several lines when the button is narrow.

#include <QPushButton>

class WrappingPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrappingPushButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
