#pragma once
// extras.txt: the options that came after the three old settings files (holding a reminder back during a
// full screen or an absence, a display time that follows the text). One "key=value" a line; every key
// falls back to its default on its own when it is missing or unreadable, and the lines this program doesn't use
// are written back as they were read, where they stood. It also keeps the pause the user set from the notification
// area, so that the pause outlasts a restart.

#include "core/interface_language.h"
#include "core/occasion_plan.h"
#include "core/reminder_list.h"
#include "prayer/prayer_choice.h"

#include <QDateTime>
#include <QList>
#include <QString>

struct ExtraSettings {
    // What happens to a reminder that falls due while the active window is full screen.
    enum class AfterFullScreen { ShowOnce, Skip };

    bool holdWhileFullScreen = true;
    AfterFullScreen afterFullScreen = AfterFullScreen::ShowOnce;
    bool pauseWhileAway = true;
    int awayMinutes = 5;
    bool displayFollowsText = false;
    int readingWordsPerMinute = 130;
    // Reminders go to the desktop's notification service instead of the sliding popup.
    bool desktopNotifications = false;
    // The windows' language, read at start (see interface_language.h).
    interfacelanguage::Choice interfaceLanguage = interfacelanguage::Choice::Desktop;

    // The prayer times: place, method, the quiet after each prayer, the group outside morning and evening.
    prayer::PrayerChoice prayer;

    // The Hijri date: the user's adjustment in days (the month begins by sighting in many countries), and
    // whether the Hijri day begins at Maghrib rather than at midnight.
    int hijriAdjustDays = 0;
    bool hijriDayBeginsAtMaghrib = false;

    // The occasions of the week and the Hijri year, each on or off; and the last one shown, as its instant in UTC,
    // so that none shows twice, across a restart too.
    OccasionSettings occasions;
    QDateTime occasionShown;

    // The end of the user's pause, kept as an instant in UTC; invalid when there is none.
    QDateTime pausedUntil;

    // The file's lines that are not this program's keys (another version's keys, lines without "=", blank lines),
    // exactly as read, each with the place it stood: after the last of this program's keys above it (none: above
    // them all). A rewrite puts each back there, so that a newer program's settings and the user's own notes
    // survive this one.
    struct KeptLine {
        QString text;
        QString afterKey;
        bool operator==(const KeptLine&) const = default;
    };
    QList<KeptLine> keptLines;

    static constexpr int kMinAwayMinutes = 1;
    static constexpr int kMaxAwayMinutes = 120;
    static constexpr int kMinWordsPerMinute = 40;
    static constexpr int kMaxWordsPerMinute = 400;

    bool operator==(const ExtraSettings&) const = default;
};

namespace extrasettings {

// The record from the file's text, and the text from the record (CR LF line ends).
ExtraSettings parse(const QString& text);
QString format(const ExtraSettings& settings);

// From and to the file in Windows-1256; a missing or unreadable file gives the defaults, and so does anything but
// a plain file: the program reads it before its first window, and a FIFO would wait there for a writer.
ExtraSettings read(const QString& path);
bool write(const QString& path, const ExtraSettings& settings, QString* error = nullptr);

}  // namespace extrasettings

// How long a reminder stays: the display time, or, when it follows the text, the time to read the text at
// the user's speed when that is longer, never more than a minute.
namespace readingtime {

inline constexpr int kMaxStaySeconds = 60;

// Words separated by white space.
int wordCount(const QString& text);
// Seconds to read the words at the given speed, rounded up.
int readingSeconds(const QString& text, int wordsPerMinute);
int staySeconds(int displaySeconds, const QString& text, const ExtraSettings& settings);
// The same for an entry, whose words are counted a part at a time and only as far as the longest stay.
int staySeconds(int displaySeconds, const ReminderEntry& entry, const ExtraSettings& settings);

}  // namespace readingtime
