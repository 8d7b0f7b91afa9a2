#pragma once
// The font dialog behind one function, so tests can answer it in advance.

#include <QFont>
#include <functional>
#include <optional>

class QWidget;

namespace FontDialogs {

// Returns the chosen font, or nothing when the user cancels.
std::optional<QFont> getFont(QWidget* parent, const QFont& initial);

using Hook = std::function<std::optional<QFont>(const QFont& initial)>;
void setHook(Hook hook);

}  // namespace FontDialogs
