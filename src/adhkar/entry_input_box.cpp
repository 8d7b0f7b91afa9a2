/*
 * Refuses a paste or drop whose longest resulting line would pass the entry cap, and emits refused
 * with the reason instead. Any other insert, including one without text, goes to QPlainTextEdit
 * unchanged.
 */
#include "adhkar/entry_input_box.h"

#include "adhkar/entry_text.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

EntryInputBox::EntryInputBox(QWidget* parent) : QPlainTextEdit(parent) {}

void EntryInputBox::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText()) {
        // The selection the insert replaces goes; the rest of its first and last lines joins the new text.
        const QTextCursor cursor = textCursor();
        const QTextBlock first = document()->findBlock(cursor.selectionStart());
        const QTextBlock last = document()->findBlock(cursor.selectionEnd());
        const QString firstText = first.text();
        const QString lastText = last.text();
        // Selection offsets are document positions, so each is made relative to its own block: a
        // selection starting at 105 in a block at 100 keeps that line's first 5 characters.
        const QStringView before = QStringView(firstText).left(cursor.selectionStart() - first.position());
        const QStringView after = QStringView(lastText).mid(cursor.selectionEnd() - last.position());
        if (entrytext::longestLineWhenInserted(before, source->text(), after) > entrytext::kMaxEntryLength) {
            emit refused(entrytext::messageFor(entrytext::Problem::TooLong) + tr("\nلم يُوضع النص في المربع."));
            return;
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}
