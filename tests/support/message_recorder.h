#pragma once
// Answers every message box in a test and keeps what would have been shown.

#include "controls/message_box.h"

#include <QList>

namespace testsupport {

class MessageRecorder {
public:
    explicit MessageRecorder(QMessageBox::StandardButton answer = QMessageBox::Ok);
    ~MessageRecorder();

    void setAnswer(QMessageBox::StandardButton answer) { answer_ = answer; }
    const QList<ShownMessage>& messages() const { return messages_; }
    void clear() { messages_.clear(); }

private:
    QMessageBox::StandardButton answer_;
    QList<ShownMessage> messages_;
};

}  // namespace testsupport
