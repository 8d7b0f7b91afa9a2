#pragma once
// The active group's numbers beyond the four groups.

namespace activegroup {

// option.txt's number for "by the time of day": the morning group from Fajr until Dhuhr, the evening group from
// Asr until Isha, the user's other group otherwise. Older releases read any number but 1 to 4 as no group.
inline constexpr int kByTimeOfDay = 5;

// The group taken when option.txt is missing or holds no group: the supplications from the Quran, which are
// delivered with the program and never left empty by the user.
inline constexpr int kFallback = 4;

// Whether option.txt may hold this number: the four groups and "by the time of day".
constexpr bool isStoredGroup(int n)
{
    return (n >= 1 && n <= 4) || n == kByTimeOfDay;
}

}  // namespace activegroup
