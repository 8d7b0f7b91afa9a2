#pragma once
// Picking the active group: option.txt written, and the user told when it could not be.

class DataFolder;
class QWidget;

namespace activegroup {

// option.txt's number for "by the time of day": the morning group from Fajr until Dhuhr, the evening group from
// Asr until Isha, the user's other group otherwise. Older releases read any number but 1 to 4 as no group.
inline constexpr int kByTimeOfDay = 5;

// Writes the group to option.txt. When that fails and `tellFailure` is set, says so in a message box over
// `parent`: a pick the program never sees would otherwise look as if it had worked.
bool save(const DataFolder& folder, int group, QWidget* parent, bool tellFailure = true);

}  // namespace activegroup
