/*
 * Tracks the mouse and keyboard over a label, moves it between four states, and recolours its text
 * through the palette's WindowText role whenever the state changes. A left-button press sets
 * buttonDown_, which holds the pressed colour while the button is down, and on release decides
 * whether the click counts. Enter, Return and Space emit pressed and then clicked at once. When
 * the label has focus, the style's focus frame is painted over the text.
 */
#include "controls/link_label.h"

#include "controls/png_pictures.h"

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionFocusRect>

LinkLabel::LinkLabel(QWidget* parent) : LinkLabel(QString(), parent) {}

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextInteractionFlags(Qt::NoTextInteraction);  // before the focus policy, which it would reset
    setFocusPolicy(Qt::StrongFocus);
    applyColour();
}

QCursor LinkLabel::defaultCursor()
{
    static const QString kCursorPicture = QStringLiteral(":/cursors/link.png");
    // A missing file, or a picture that fails to decode, falls back to Qt's pointing hand.
    if (QFile::exists(kCursorPicture)) {
        const QPixmap picture = readPng(kCursorPicture);
        if (!picture.isNull())
            return QCursor(picture, 11, 1);  // the tip of the index finger
    }
    return QCursor(Qt::PointingHandCursor);
}

void LinkLabel::setNormalColor(const QColor& c)
{
    normal_ = c;
    applyColour();
}

void LinkLabel::setHoverColor(const QColor& c)
{
    hover_ = c;
    applyColour();
}

void LinkLabel::setPressedColor(const QColor& c)
{
    pressed_ = c;
    applyColour();
}

void LinkLabel::setLeftColor(const QColor& c)
{
    left_ = c;
    applyColour();
}

void LinkLabel::setState(State s)
{
    // An unchanged state neither recolours nor emits stateChanged, so repeated enter or leave
    // events stay quiet.
    if (s == state_)
        return;
    state_ = s;
    applyColour();
    emit stateChanged(s);
}

QColor LinkLabel::currentColor() const
{
    switch (state_) {
        case State::Normal:
            return normal_;
        case State::Hover:
            return hover_;
        case State::Pressed:
            return pressed_;
        case State::Left:
            return leftColor();
    }
    return normal_;
}

void LinkLabel::applyColour()
{
    // The palette is copied, changed and set back, because setting the palette is what makes the
    // label repaint in the new colour.
    QPalette p = palette();
    p.setColor(QPalette::WindowText, currentColor());
    setPalette(p);
}

void LinkLabel::enterEvent(QEnterEvent* event)
{
    // The cursor picture is read the first time the mouse comes over the link, not as every window is built;
    // a cursor chosen by the window that holds the link stands.
    if (!testAttribute(Qt::WA_SetCursor))
        setCursor(defaultCursor());
    QLabel::enterEvent(event);
    // While the button is held, entering or leaving keeps the pressed colour.
    if (!buttonDown_)
        setState(State::Hover);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    if (!buttonDown_)
        setState(State::Left);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    // Only a left-button press sets this flag, so a release counts only when its press began on
    // this label.
    buttonDown_ = true;
    setState(State::Pressed);
    emit pressed();
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !buttonDown_) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    buttonDown_ = false;
    event->accept();
    // A release outside the label gives no click, and the left colour shows because the mouse is
    // already away.
    const bool inside = rect().contains(event->position().toPoint());
    if (!inside) {
        setState(State::Left);
        return;
    }
    // The pressed colour stays until the mouse moves on, so a click is seen; the handler may close the window.
    emit clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Auto-repeat is accepted but ignored, so holding the key clicks once; the pressed
            // colour then stays until the mouse changes the state.
            if (!event->isAutoRepeat()) {
                setState(State::Pressed);
                emit pressed();
                emit clicked();
            }
            event->accept();
            return;
        default:
            QLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    // Without focus there is no frame to add, and QLabel's painting stands alone.
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
