#pragma once
// The active group's numbers beyond the four groups.

namespace activegroup {

// option.txt's number for "by the time of day": the morning group from Fajr until Dhuhr, the evening group from
// Asr until Isha, the user's other group otherwise. Older releases read any number but 1 to 4 as no group.
inline constexpr int kByTimeOfDay = 5;

}  // namespace activegroup
