#pragma once
// A text box for whole numbers: only digits may be typed or pasted, each refused key is told once, and
// gaining the focus selects the whole text so that typing replaces the number.

#include <QLineEdit>

class DigitsLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DigitsLineEdit(QWidget* parent = nullptr);

    // Whether a typed character is accepted: a digit or backspace.
    static bool acceptsCharacter(QChar c);

    // Menu shortcuts that must reach the window even while this box has the focus (e.g. Ctrl+A).
    void setPassThroughShortcuts(const QList<QKeySequence>& shortcuts) { passThrough_ = shortcuts; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    void refuse();
    QString accepted_;  // the text as it stood after the last accepted edit
    QList<QKeySequence> passThrough_;
};
