#include "main_window/digits_line_edit.h"

#include "controls/message_box.h"

#include <QKeyEvent>
#include <QTimer>

namespace {
// Translated where shown: the catalogue is installed after the statics are made.
const char* const kRefusedTitle = QT_TRANSLATE_NOOP("DigitsLineEdit", "خطأ ... يرجى التصحيح");
const char* const kRefusedMessage = QT_TRANSLATE_NOOP("DigitsLineEdit", "يمنع استخدام الأحرف  ... ");

bool allDigits(const QString& text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}
}  // namespace

DigitsLineEdit::DigitsLineEdit(QWidget* parent) : QLineEdit(parent)
{
    // Pasting, dropping and middle-click insertion come here as edits; refuse those that bring other characters.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (allDigits(text)) {
            accepted_ = text;
            return;
        }
        const int cursor = std::min<int>(cursorPosition(), int(accepted_.size()));
        setText(accepted_);
        setCursorPosition(cursor);
        refuse();
    });
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (allDigits(text))
            accepted_ = text;
    });
}

bool DigitsLineEdit::acceptsCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == QChar(8);
}

void DigitsLineEdit::keyPressEvent(QKeyEvent* event)
{
    // With Ctrl, Alt or Meta held a key is a command (Ctrl+A selects all), not a character typed.
    constexpr Qt::KeyboardModifiers commandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString text = event->text();
    if (!(event->modifiers() & commandModifiers) && text.size() == 1 && text.at(0).isPrint() &&
        !acceptsCharacter(text.at(0))) {
        event->accept();
        refuse();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DigitsLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // After a mouse click the press would place the caret and undo the selection; select once it is done.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus()) {
            setCursorPosition(0);
            selectAll();
        }
    });
}

void DigitsLineEdit::refuse()
{
    MessageBoxes::show(window(), QMessageBox::Critical, tr(kRefusedTitle), tr(kRefusedMessage));
}
