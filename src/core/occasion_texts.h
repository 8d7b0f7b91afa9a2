#pragma once
// The texts of the occasions, from occasions.txt in the data folder (Windows-1256, one "key=text" a line, which
// the user may edit); a key missing there, or the whole file, falls back to the program's own text.

#include "core/occasion_plan.h"

#include <QString>

namespace occasiontexts {

// The text shown for a due occasion. The fast's text names the reason of the next day (Arafah, Ashura, Tasua, a
// white day, Monday or Thursday); the prayer alert's names the prayer (%1) and, when it comes before it, the minutes
// (%2: "10 دقائق").
QString textOf(const occasions::Due& due, const QString& filePath, int hijriAdjustDays, int alertMinutesBefore);

// The key of the file that holds that text.
QString keyOf(const occasions::Due& due, int hijriAdjustDays, int alertMinutesBefore);

}  // namespace occasiontexts
