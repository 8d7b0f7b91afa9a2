#pragma once
// The popup's text box `Label1`: a remembrance fitted to the box and drawn exactly as it was measured.

#include "popup/reminder_text.h"

#include <QLabel>

class ReminderLabel : public QLabel {
    Q_OBJECT
public:
    explicit ReminderLabel(QWidget* parent = nullptr);

    // Shows the entry at the size of `font` or smaller, cut with an ellipsis when it cannot be shown whole at
    // any size. Only the beginning the fitting reads is decoded: text() is that beginning, the whole entry unless
    // it is longer than any box shows; entry() gives the whole.
    void showEntry(const ReminderEntry& entry, const QFont& font);
    const remindertext::FittedText& fitted() const { return fitted_; }
    const ReminderEntry& entry() const { return entry_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    remindertext::FittedText fitted_;
    ReminderEntry entry_;
};
