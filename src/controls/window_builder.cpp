/*
 * Builds each window's frame and controls at the rectangles of the Arabic design, and in English
 * mirrors the controls inside their containers. Every placing function ends in setPlace. In
 * English it stores the design's left edge as a property on the control, makes sure the container
 * has one MirrorOnResize filter, and mirrors the control at once; the filter mirrors it again
 * whenever the container is resized. designGeometry reads that property back, so a rectangle
 * worked out from a control's place starts from the design and goes back in through placePixels.
 * answerEnter hangs an EnterAnswer filter on a dialog so that an Enter nothing else took presses
 * the chosen answer.
 */
#include "controls/window_builder.h"

#include "controls/command_button.h"
#include "core/interface_language.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextOption>

#include <functional>

namespace build {

namespace {

// Parented to the dialog, so it is destroyed with it; `press_` hides whether the answer is a
// Command or a plain button.
class EnterAnswer : public QObject {
public:
    // `press` presses `answer`, a Command or a push button.
    EnterAnswer(QDialog* dialog, QWidget* answer, std::function<void()> press)
        : QObject(dialog), answer_(answer), press_(std::move(press))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only key presses delivered to the dialog itself count. A child that accepts Enter, such
        // as a text box making a new line, keeps the event, and it never propagates up to here.
        if (event->type() != QEvent::KeyPress || watched != parent())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Keypad Enter carries KeypadModifier, so that flag is masked out; Shift or Ctrl with
        // Enter is left alone. An answer that is disabled, hidden or already deleted (the QPointer
        // reads null) lets Enter go on to the dialog's own handling.
        if (!enter || key->modifiers() & ~Qt::KeypadModifier || !answer_ || !answer_->isEnabled() ||
            !answer_->isVisible())
            return false;
        // Enter in a box one types a name into (the font box) confirms the name, and the dialog stays.
        for (QWidget* w = QApplication::focusWidget(); w && w != parent(); w = w->parentWidget()) {
            // Walks from the focused widget up to the dialog, so an editable combo box nested in a
            // group or page is found too.
            if (const auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable())
                return false;
        }
        // A plain push button with the focus lets Enter through: it presses that button, not the answer.
        if (auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
            focused && focused != answer_ && focused->window() == parent()) {
            // The event is consumed here, so the dialog's default handling never presses a second
            // button.
            focused->click();
            return true;
        }
        // Every check passed: the answer is pressed, and returning true stops the dialog from
        // handling Enter itself.
        press_();
        return true;
    }

private:
    // A QPointer, so an answer destroyed before the dialog reads null instead of dangling.
    QPointer<QWidget> answer_;
    std::function<void()> press_;
};

// A control's left edge in the Arabic design, in pixels, kept on the control for its container's resizes.
constexpr char kDesignLeft[] = "qorvelDesignLeft";

// Mirrors the stored design left edge about the container's width. Example: container 400 px wide,
// design left 20, control 100 wide gives left 400 − 20 − 100 = 280, so the control ends 20 px from
// the right edge.
void mirrorInContainer(QWidget* control, const QWidget* container)
{
    QRect r = control->geometry();
    r.moveLeft(container->width() - control->property(kDesignLeft).toInt() - r.width());
    control->setGeometry(r);
}

// Mirrors the container's controls again whenever it takes a new width: a tab page, say, gets its size from its
// tab widget only once the window is laid out, after its controls were placed.
class MirrorOnResize : public QObject {
public:
    // The object name is how setPlace finds an existing filter, so a container gets at most one
    // however many controls it holds.
    explicit MirrorOnResize(QWidget* container) : QObject(container)
    {
        setObjectName(QStringLiteral("qorvelMirrorOnResize"));
        container->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == parent()) {
            const auto* container = static_cast<QWidget*>(watched);
            // Only direct children placed by setPlace in English carry the property; other
            // children keep their geometry.
            for (QWidget* control : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (control->property(kDesignLeft).isValid())
                    mirrorInContainer(control, container);
            }
        }
        // Never consumes the resize: the container and its other filters still see it.
        return false;
    }
};

// The one place a control takes its rectangle: the design's in Arabic, mirrored in its container in English.
void setPlace(QWidget* control, const QRect& design)
{
    QWidget* container = control->parentWidget();
    // In Arabic, for a control without a container, or for a top-level window, the design
    // rectangle is used as it stands and no property is stored.
    if (!interfacelanguage::english() || !container || control->isWindow()) {
        control->setGeometry(design);
        return;
    }
    control->setProperty(kDesignLeft, design.left());
    if (!container->findChild<MirrorOnResize*>(QStringLiteral("qorvelMirrorOnResize"), Qt::FindDirectChildrenOnly))
        new MirrorOnResize(container);
    // The design geometry goes in first, so that mirrorInContainer works from the design's width
    // and height.
    control->setGeometry(design);
    mirrorInContainer(control, container);
}

}  // namespace

Qt::LayoutDirection direction()
{
    return interfacelanguage::english() ? Qt::LeftToRight : Qt::RightToLeft;
}

Qt::Alignment mirrored(Qt::Alignment alignment)
{
    // In Arabic the design's alignment is already right.
    if (!interfacelanguage::english())
        return alignment;
    const Qt::Alignment horizontal = alignment & (Qt::AlignLeft | Qt::AlignRight);
    // Swaps only when exactly one of left and right is set: centred, justified, or both flags
    // together pass through. Example: AlignRight | AlignVCenter becomes AlignLeft | AlignVCenter.
    if (horizontal == Qt::AlignLeft || horizontal == Qt::AlignRight)
        alignment = (alignment & ~horizontal) | (horizontal == Qt::AlignLeft ? Qt::AlignRight : Qt::AlignLeft);
    return alignment;
}

void answerEnter(QDialog* dialog, Command* answer)
{
    // Click is called by name through Qt's meta-object system.
    dialog->installEventFilter(
        new EnterAnswer(dialog, answer, [answer] { QMetaObject::invokeMethod(answer, "Click"); }));
}

void answerEnter(QDialog* dialog, QAbstractButton* answer)
{
    dialog->installEventFilter(new EnterAnswer(dialog, answer, [answer] { answer->click(); }));
}

QFont windowsFont(const QString& family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont designFont()
{
    return windowsFont(QStringLiteral("MS Sans Serif"), 8.25);
}

void toolWindow(QDialog* window, const QString& caption, twips::Size client, Sizing sizing)
{
    // CustomizeWindowHint with only the title and close hints leaves the frame without minimise or
    // maximise boxes.
    Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (sizing == Sizing::Fixed)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    window->setWindowFlags(flags);
    window->setWindowTitle(caption);
    window->setLayoutDirection(direction());
    window->setSizeGripEnabled(false);
    if (sizing == Sizing::Fixed)
        window->setFixedSize(client.toPixels());
    else
        window->resize(client.toPixels());
}

void place(QWidget* control, const twips::Rect& place)
{
    setPlace(control, place.toPixels());
}

void placePixels(QWidget* control, const QRect& design)
{
    setPlace(control, design);
}

QRect designGeometry(const QWidget* control)
{
    QRect r = control->geometry();
    // In English the mirrored left edge is swapped back for the design's; the top, width and
    // height are the current geometry's.
    if (const QVariant left = control->property(kDesignLeft); left.isValid())
        r.moveLeft(left.toInt());
    return r;
}

void placeFitting(QWidget* control, const twips::Rect& place)
{
    QRect r = place.toPixels();
    const int needed = control->sizeHint().height();
    if (needed > r.height()) {
        const int extra = needed - r.height();
        // The extra height is split with the odd pixel going below. Example: 17 px given, 22
        // needed gives extra 5: the top moves up 2 and the bottom down 3.
        r.adjust(0, -extra / 2, 0, extra - extra / 2);
    }
    setPlace(control, r);
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const twips::Rect& place, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setLayoutDirection(direction());
    // AlignAbsolute makes left and right mean the screen's sides, so the right-to-left label does
    // not flip the alignment a second time.
    label->setAlignment(mirrored(alignment) | Qt::AlignAbsolute);
    setPlace(label, place.toPixels());
    return label;
}

QLabel* fittedLabel(QWidget* parent, const char* name, const QString& text, const twips::Rect& place,
                    Qt::Alignment alignment)
{
    QLabel* fitted = label(parent, name, text, place, alignment);
    // The label is placed a second time here, now that its text and font are set and its size hint
    // can show how much height it needs.
    placeFitting(fitted, place);
    return fitted;
}

Command* button(QWidget* parent, const char* name, const QString& caption, const twips::Rect& place)
{
    auto* button = new Command(parent);
    button->setObjectName(QLatin1String(name));
    button->setCaption(caption);
    setPlace(button, place.toPixels());
    return button;
}

QPushButton* pushButton(QWidget* parent, const char* name, const QString& caption, const twips::Rect& place)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    setPlace(button, place.toPixels());
    // The button never becomes the dialog's default, so Enter on another control never presses it.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* lineEdit(QWidget* parent, const char* name, const twips::Rect& place, Qt::LayoutDirection direction)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    setPlace(edit, place.toPixels());
    // A right-to-left request follows the windows' direction (left to right in English); a
    // left-to-right request, say for an address, stays as given.
    const Qt::LayoutDirection shown = direction == Qt::RightToLeft ? build::direction() : direction;
    edit->setLayoutDirection(shown);
    edit->setAlignment((shown == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute |
                       Qt::AlignVCenter);
    return edit;
}

QPlainTextEdit* textBox(QWidget* parent, const char* name, const twips::Rect& place)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    setPlace(box, place.toPixels());
    box->setLayoutDirection(direction());
    QTextOption option = box->document()->defaultTextOption();
    option.setAlignment(mirrored(Qt::AlignRight));
    // In English, Auto lets each paragraph take the direction of its own first strong character.
    option.setTextDirection(interfacelanguage::english() ? Qt::LayoutDirectionAuto : Qt::RightToLeft);
    box->document()->setDefaultTextOption(option);
    return box;
}

}  // namespace build
