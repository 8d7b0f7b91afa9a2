#pragma once
// The status line of the subscription and invitation windows: the text for each step of a transfer.

#include <QString>
#include <optional>

enum class PostWindow { MailList, SendFrd };

// The status text for a TransferState number; nothing when the text stays as it is.
std::optional<QString> transferStatusText(PostWindow window, int state);
