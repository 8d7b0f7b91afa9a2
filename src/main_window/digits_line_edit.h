#pragma once
// A text box for whole numbers: only digits may be typed or pasted, each refused key is told once, and
// gaining the focus selects the whole text so that typing replaces the number. The editing keys stay the box's own:
// Ctrl+A selects the number here even though the window's menu has Ctrl+A too, which works from anywhere else.

#include <QLineEdit>

class DigitsLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DigitsLineEdit(QWidget* parent = nullptr);

    // Whether a typed character is accepted: a digit or backspace.
    static bool acceptsCharacter(QChar c);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void refuse();
    QString accepted_;  // the text as it stood after the last accepted edit
};
