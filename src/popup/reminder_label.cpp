#include "popup/reminder_label.h"

#include <QPainter>

ReminderLabel::ReminderLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);  // a remembrance is shown as it is written, never as markup
    setAlignment(remindertext::kAlignment);
    setWordWrap(true);
    setLayoutDirection(Qt::RightToLeft);
}

void ReminderLabel::showEntry(const ReminderEntry& entry, const QFont& font)
{
    entry_ = entry;
    const QString beginning = entry.mid(0, remindertext::kLongestRead);
    fitted_ = remindertext::FittedText(beginning, entry.size(), font, size());
    setFont(fitted_.font());
    setText(beginning);
    update();
}

void ReminderLabel::paintEvent(QPaintEvent*)
{
    // The label's own drawing would lay the whole text out again, and wrap it its own way.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    fitted_.draw(painter);
}
