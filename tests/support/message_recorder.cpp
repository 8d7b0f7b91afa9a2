/*
 * Installs a hook that records each shown message and answers with answer_ as it stands at that
 * moment, so setAnswer affects later boxes; the destructor clears the hook.
 */
#include "support/message_recorder.h"

namespace testsupport {

MessageRecorder::MessageRecorder(QMessageBox::StandardButton answer) : answer_(answer)
{
    MessageBoxes::setHook([this](const ShownMessage& m) {
        messages_.append(m);
        return answer_;
    });
}

MessageRecorder::~MessageRecorder()
{
    MessageBoxes::setHook({});
}

}  // namespace testsupport
