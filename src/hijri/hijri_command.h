#pragma once
// The command `Qorvel --hijri [--date YYYY-MM-DD] [--adjust N]`: prints the civil day's Hijri date and its
// occasions on one line and ends, before any window or display is asked for and without writing anything.

#include <QDate>
#include <QString>
#include <QStringList>

namespace hijri {

inline constexpr char hijriCommand[] = "--hijri";

struct CommandAnswer {
    int exitCode = 0;  // 0 done, 2 a bad argument
    QString output;    // stdout
    QString errors;    // stderr
};

// The arguments are the whole command line, the program's name first. Without --date the day is `today`;
// without --adjust the adjustment is `savedAdjustDays` (the user's setting).
CommandAnswer runHijriCommand(const QStringList& arguments, QDate today, int savedAdjustDays);

// "1446-09-01 ramadan friday": the Hijri date in Latin digits, then the day's occasion keys.
QString hijriLine(QDate civilDay, int adjustDays);

// Its part of --help.
QString hijriCommandUsage();

}  // namespace hijri
