#pragma once
// The popup's text box `Label1`: a remembrance fitted to the box and drawn exactly as it was measured.

#include "popup/reminder_text.h"

#include <QLabel>

class ReminderLabel : public QLabel {
    Q_OBJECT
public:
    explicit ReminderLabel(QWidget* parent = nullptr);

    // Shows `text` at the size of `font` or smaller, cut with an ellipsis when it cannot be shown whole at
    // any size; text() keeps the whole entry.
    void showEntry(const QString& text, const QFont& font);
    const remindertext::FittedText& fitted() const { return fitted_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    remindertext::FittedText fitted_;
};
