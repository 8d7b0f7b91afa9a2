#pragma once
// Picking the active group: option.txt written, and the user told when it could not be.

#include "core/active_group.h"

class DataFolder;
class QWidget;

namespace activegroup {

// Writes the group to option.txt. When that fails, says so in a message box over `parent`: a pick the program
// never sees would otherwise look as if it had worked.
bool save(const DataFolder& folder, int group, QWidget* parent);

}  // namespace activegroup
