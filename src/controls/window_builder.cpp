#include "controls/window_builder.h"

#include "controls/command_button.h"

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

class EnterAnswer : public QObject {
public:
    // `press` presses `answer`, a Command or a push button.
    EnterAnswer(QDialog* dialog, QWidget* answer, std::function<void()> press)
        : QObject(dialog), answer_(answer), press_(std::move(press))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || watched != parent())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || key->modifiers() & ~Qt::KeypadModifier || !answer_ || !answer_->isEnabled() ||
            !answer_->isVisible())
            return false;
        // Enter in a box one types a name into (the font box) confirms the name, and the dialog stays.
        for (QWidget* w = QApplication::focusWidget(); w && w != parent(); w = w->parentWidget()) {
            if (const auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable())
                return false;
        }
        // A plain push button with the focus lets Enter through: it presses that button, not the answer.
        if (auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
            focused && focused != answer_ && focused->window() == parent()) {
            focused->click();
            return true;
        }
        press_();
        return true;
    }

private:
    QPointer<QWidget> answer_;
    std::function<void()> press_;
};

}  // namespace

void answerEnter(QDialog* dialog, Command* answer)
{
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
    Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (sizing == Sizing::Fixed)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    window->setWindowFlags(flags);
    window->setWindowTitle(caption);
    window->setLayoutDirection(Qt::RightToLeft);
    window->setSizeGripEnabled(false);
    if (sizing == Sizing::Fixed)
        window->setFixedSize(client.toPixels());
    else
        window->resize(client.toPixels());
}

void place(QWidget* control, const twips::Rect& place)
{
    control->setGeometry(place.toPixels());
}

void placeFitting(QWidget* control, const twips::Rect& place)
{
    QRect r = place.toPixels();
    const int needed = control->sizeHint().height();
    if (needed > r.height()) {
        const int extra = needed - r.height();
        r.adjust(0, -extra / 2, 0, extra - extra / 2);
    }
    control->setGeometry(r);
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const twips::Rect& place, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setLayoutDirection(Qt::RightToLeft);
    label->setAlignment(alignment | Qt::AlignAbsolute);
    label->setGeometry(place.toPixels());
    return label;
}

QLabel* fittedLabel(QWidget* parent, const char* name, const QString& text, const twips::Rect& place,
                    Qt::Alignment alignment)
{
    QLabel* fitted = label(parent, name, text, place, alignment);
    placeFitting(fitted, place);
    return fitted;
}

Command* button(QWidget* parent, const char* name, const QString& caption, const twips::Rect& place)
{
    auto* button = new Command(parent);
    button->setObjectName(QLatin1String(name));
    button->setCaption(caption);
    button->setGeometry(place.toPixels());
    return button;
}

QPushButton* pushButton(QWidget* parent, const char* name, const QString& caption, const twips::Rect& place)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place.toPixels());
    button->setAutoDefault(false);
    return button;
}

QLineEdit* lineEdit(QWidget* parent, const char* name, const twips::Rect& place, Qt::LayoutDirection direction)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(place.toPixels());
    edit->setLayoutDirection(direction);
    edit->setAlignment((direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute |
                       Qt::AlignVCenter);
    return edit;
}

QPlainTextEdit* textBox(QWidget* parent, const char* name, const twips::Rect& place)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place.toPixels());
    box->setLayoutDirection(Qt::RightToLeft);
    QTextOption option = box->document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight);
    option.setTextDirection(Qt::RightToLeft);
    box->document()->setDefaultTextOption(option);
    return box;
}

}  // namespace build
