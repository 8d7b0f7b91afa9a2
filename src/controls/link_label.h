#pragma once
// A clickable text label that tells the mouse state by its text colour: design colour at first, one colour while
// hovered, one while pressed, and one after the mouse has left. Focusable; Enter and Space activate it.

#include <QColor>
#include <QCursor>
#include <QLabel>

class LinkLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QColor normalColor READ normalColor WRITE setNormalColor)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setHoverColor)
    Q_PROPERTY(QColor pressedColor READ pressedColor WRITE setPressedColor)
    Q_PROPERTY(QColor leftColor READ leftColor WRITE setLeftColor)
public:
    // Normal: the design colour, shown until the mouse first arrives. Left: shown once the mouse has gone again.
    enum class State { Normal, Hover, Pressed, Left };
    Q_ENUM(State)

    explicit LinkLabel(QWidget* parent = nullptr);
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    QColor normalColor() const { return normal_; }
    void setNormalColor(const QColor& c);
    QColor hoverColor() const { return hover_; }
    void setHoverColor(const QColor& c);
    QColor pressedColor() const { return pressed_; }
    void setPressedColor(const QColor& c);
    // Until set, the colour after leaving is the design colour.
    QColor leftColor() const { return left_.isValid() ? left_ : normal_; }
    void setLeftColor(const QColor& c);

    State state() const { return state_; }
    // Lets a window that groups links recolour one when another is used.
    void setState(State s);
    QColor currentColor() const;

    // The link's own cursor picture (":/cursors/link.png") or, when that resource is missing, the pointing hand.
    static QCursor defaultCursor();

signals:
    void clicked();
    void pressed();  // a mouse button went down on it, or a key activated it
    void stateChanged(LinkLabel::State state);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyColour();

    QColor normal_ = QColor(0, 0, 255);
    QColor hover_ = QColor(255, 0, 0);
    QColor pressed_ = QColor(0, 0, 255);
    QColor left_;
    State state_ = State::Normal;
    bool buttonDown_ = false;
};
