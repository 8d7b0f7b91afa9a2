#include "controls/command_button.h"

#include "controls/command_accessible.h"
#include "controls/command_face.h"
#include "controls/system_colours.h"

#include <QEnterEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <utility>

namespace {

using colour::Bgr;

constexpr Bgr kSystemButtonFace{0x8000000F};
constexpr Bgr kWhite{0xFFFFFF};
const char* const kDefaultCaption = "Lumo";

}  // namespace

struct Command::Private {
    QString spokenName;  // what a screen reader says when the caption is a letter, a picture or nothing
    Bgr backColor = kSystemButtonFace;
    Bgr foreColor{0};
    Bgr focusColor = kSystemButtonFace;
    Bgr lightColor = kWhite;
    bool useLightColor = true;
    int backStyle = 0;
    QString caption = QString::fromLatin1(kDefaultCaption);

    State state = Normal;
    bool hasFocus = false;
    bool followingPointer = true;         // off from a press to the release: the pressed look stays wherever it goes
    bool releaseEndsDoubleClick = false;  // the release after a double click brings no second Click
    Qt::MouseButton lastButton = Qt::NoButton;
};

Command::Command(QWidget* parent) : QWidget(parent), d(new Private)
{
    CommandAccessible::install();
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(d->spokenName.isEmpty() ? d->caption : d->spokenName);
    setMask(commandShape(size()));
    update();
}

Command::~Command()
{
    delete d;
}

Bgr Command::BackColor() const
{
    return d->backColor;
}

void Command::setBackColor(Bgr c)
{
    d->focusColor = ShadeColor(ResolveColor(c), 30);
    d->backColor = c;
    update();
}

Bgr Command::ForeColor() const
{
    return d->foreColor;
}

void Command::setForeColor(Bgr c)
{
    d->foreColor = c;
    update();
}

Bgr Command::FocusColor() const
{
    return d->focusColor;
}

void Command::setFocusColor(Bgr c)
{
    d->focusColor = c;
    update();
}

Bgr Command::LightColor() const
{
    return d->lightColor;
}

void Command::setLightColor(Bgr c)
{
    d->lightColor = c;
    update();
}

bool Command::UseLightColor() const
{
    return d->useLightColor;
}

void Command::setUseLightColor(bool on)
{
    d->useLightColor = on;
    update();
}

int Command::BackStyle() const
{
    return d->backStyle;
}

void Command::setBackStyle(int style)
{
    d->backStyle = style;
    update();
}

void Command::setSpokenName(const QString& name)
{
    d->spokenName = name;
    setAccessibleName(name.isEmpty() ? d->caption : name);
}

QString Command::Caption() const
{
    return d->caption;
}

void Command::setCaption(const QString& text)
{
    d->caption = text;
    setAccessibleName(d->spokenName.isEmpty() ? text : d->spokenName);
    updateGeometry();
    update();
}

Command::State Command::state() const
{
    return d->state;
}

QSize Command::sizeHint() const
{
    const QFontMetrics fm(font());
    return QSize(fm.horizontalAdvance(d->caption) + 24, std::max(fm.height() + 12, 25));
}

QSize Command::minimumSizeHint() const
{
    return QSize(12, 12);
}

void Command::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CommandLook look;
    look.backColor = d->backColor;
    look.foreColor = d->foreColor;
    look.focusColor = d->focusColor;
    look.lightColor = d->lightColor;
    look.useLightColor = d->useLightColor;
    look.backStyle = d->backStyle;
    look.caption = d->caption;
    look.font = font();
    look.state = d->state;
    look.enabled = isEnabled();
    look.focusRing = d->hasFocus;
    paintCommandFace(painter, size(), look);
}

void Command::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    setMask(commandShape(size()));
    update();
}

void Command::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (d->followingPointer) {
        followPointer(underMouse());
    }
    update();
}

void Command::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A hidden button gets no release and no leave: start afresh when it shows again.
    d->followingPointer = true;
    d->releaseEndsDoubleClick = false;
    d->state = Normal;
}

void Command::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
        case QEvent::EnabledChange:
            // The system finds no disabled window under the pointer, so a disabled button never hovers.
            if (!isEnabled()) {
                d->followingPointer = true;
                d->state = Normal;
            } else {
                followPointer(underMouse());
            }
            update();
            break;
        case QEvent::FontChange:
            updateGeometry();
            update();
            break;
        case QEvent::PaletteChange:
        case QEvent::ApplicationPaletteChange:
            update();
            break;
        default:
            break;
    }
}

void Command::followPointer(bool inside)
{
    inside = inside && isEnabled();
    if (inside && d->state != Hover) {
        d->state = Hover;
        update();
    } else if (!inside && d->state == Hover) {
        d->state = Normal;
        update();
    }
}

void Command::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    if (d->followingPointer) {
        followPointer(true);
    }
}

void Command::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (d->followingPointer) {
        followPointer(false);
    }
}

void Command::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    d->hasFocus = true;
    update();
}

void Command::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    d->hasFocus = false;
    update();
}

void Command::SetFocus()
{
    setFocus(Qt::OtherFocusReason);
    takeFocusRing();
    update();
}

void Command::takeFocusRing()
{
    // A window that is not active (the reminder popup never is) gets no focus events, so the button that
    // loses the focus would keep its ring: the ring moves here from any other button of the window.
    for (Command* other : window()->findChildren<Command*>()) {
        if (other != this && other->d->hasFocus) {
            other->d->hasFocus = false;
            other->update();
        }
    }
    d->hasFocus = true;
}

void Command::press(Qt::MouseButton button)
{
    d->followingPointer = false;
    if (button == Qt::LeftButton) {
        takeFocusRing();
        d->state = Pressed;
        update();
    }
    d->lastButton = button;
}

void Command::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    press(event->button());
}

void Command::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click: the first press again, and its release brings no second Click.
    event->accept();
    d->releaseEndsDoubleClick = true;
    press(d->lastButton);
}

void Command::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool inside = rect().contains(event->position().toPoint());
    const bool endsDoubleClick = std::exchange(d->releaseEndsDoubleClick, false);
    d->followingPointer = true;
    d->state = Hover;
    followPointer(inside);
    update();
    // Only a left-button press released over the button, with no other button still down, is a Click.
    if (inside && event->buttons() == Qt::NoButton && !endsDoubleClick && d->lastButton == Qt::LeftButton) {
        emit Click();
    }
}

void Command::mouseMoveEvent(QMouseEvent* event)
{
    // Moves over the button stay with it: its window sees none of them.
    event->accept();
}

void Command::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;  // the keypad's too
    if (enter) {
        QPointer<Command> alive(this);
        emit Click();
        if (!alive) {
            return;
        }
    }
    // Keys the button has no use for go on to its window (Escape closes a dialog, shortcuts work).
    if (enter || event->key() == Qt::Key_Space) {
        event->accept();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void Command::keyReleaseEvent(QKeyEvent* event)
{
    // Releases stay with the button, held keys' repeats too: its window acts on presses only.
    event->accept();
}
