#include "core/extra_settings.h"

#include "core/file_io.h"
#include "core/text_codec.h"
#include "hijri/hijri_calendar.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace {

using Value = std::optional<QString>;

// One key of extras.txt: its name, the reader of its value (a bad value leaves the default, which is ExtraSettings'
// own) and its writer (nothing: the key gets no line).
struct Key {
    QString name;
    std::function<void(const QString& value, ExtraSettings& settings)> read;
    std::function<Value(const ExtraSettings& settings)> write;
};

Key flagKey(const char* name, bool ExtraSettings::*field)
{
    return {QLatin1String(name),
            [field](const QString& value, ExtraSettings& s) {
                if (value == u"1")
                    s.*field = true;
                else if (value == u"0")
                    s.*field = false;
            },
            [field](const ExtraSettings& s) -> Value { return s.*field ? QStringLiteral("1") : QStringLiteral("0"); }};
}

Key wholeKey(const char* name, int ExtraSettings::*field, int low, int high)
{
    return {QLatin1String(name),
            [field, low, high](const QString& value, ExtraSettings& s) {
                bool ok = false;
                const int n = value.toInt(&ok);
                if (ok && n >= low && n <= high)
                    s.*field = n;
            },
            [field](const ExtraSettings& s) -> Value { return QString::number(s.*field); }};
}

Key afterFullScreenKey()
{
    using After = ExtraSettings::AfterFullScreen;
    static const QString showOnce = QStringLiteral("show_once");
    static const QString skip = QStringLiteral("skip");
    return {QStringLiteral("after_full_screen"),
            [](const QString& value, ExtraSettings& s) {
                if (value == showOnce)
                    s.afterFullScreen = After::ShowOnce;
                else if (value == skip)
                    s.afterFullScreen = After::Skip;
            },
            [](const ExtraSettings& s) -> Value { return s.afterFullScreen == After::Skip ? skip : showOnce; }};
}

// Written once the user picks a language other than the desktop's.
Key interfaceLanguageKey()
{
    return {QStringLiteral("interface_language"),
            [](const QString& value, ExtraSettings& s) {
                interfacelanguage::Choice choice;
                if (interfacelanguage::choiceFromName(value, &choice))
                    s.interfaceLanguage = choice;
            },
            [](const ExtraSettings& s) -> Value {
                if (s.interfaceLanguage == interfacelanguage::Choice::Desktop)
                    return {};
                return interfacelanguage::choiceName(s.interfaceLanguage);
            }};
}

// An ISO 8601 date and time in UTC; one written without a zone is taken as UTC, as this file writes it. Written
// only while it is set (a pause, the last occasion shown).
Key instantKey(const char* name, QDateTime ExtraSettings::*field)
{
    return {QLatin1String(name),
            [field](const QString& value, ExtraSettings& s) {
                QDateTime t = QDateTime::fromString(value, Qt::ISODateWithMs);
                if (!t.isValid())
                    return;
                if (t.timeSpec() == Qt::LocalTime)
                    t.setTimeSpec(Qt::UTC);
                s.*field = t.toUTC();
            },
            [field](const ExtraSettings& s) -> Value {
                if (!(s.*field).isValid())
                    return {};
                const QDateTime utc = (s.*field).toUTC();
                return utc.toString(utc.time().msec() == 0 ? Qt::ISODate : Qt::ISODateWithMs);
            }};
}

// Where an option lives: in the settings themselves or among the occasions.
template <typename Owner>
Owner& ownerIn(ExtraSettings& s);
template <>
ExtraSettings& ownerIn<ExtraSettings>(ExtraSettings& s)
{
    return s;
}
template <>
OccasionSettings& ownerIn<OccasionSettings>(ExtraSettings& s)
{
    return s.occasions;
}
template <typename Owner>
const Owner& ownerIn(const ExtraSettings& s);
template <>
const ExtraSettings& ownerIn<ExtraSettings>(const ExtraSettings& s)
{
    return s;
}
template <>
const OccasionSettings& ownerIn<OccasionSettings>(const ExtraSettings& s)
{
    return s.occasions;
}

// An option written, like the prayer choice, only once it differs from its default: the file of a user who
// never changed it stays as it was.
template <typename Owner>
Key changedFlagKey(const char* name, bool Owner::*field)
{
    return {QLatin1String(name),
            [field](const QString& value, ExtraSettings& s) {
                if (value == u"1")
                    ownerIn<Owner>(s).*field = true;
                else if (value == u"0")
                    ownerIn<Owner>(s).*field = false;
            },
            [field](const ExtraSettings& s) -> Value {
                const bool on = ownerIn<Owner>(s).*field;
                if (on == Owner{}.*field)
                    return {};
                return on ? QStringLiteral("1") : QStringLiteral("0");
            }};
}

template <typename Owner>
Key changedWholeKey(const char* name, int Owner::*field, int low, int high)
{
    return {QLatin1String(name),
            [field, low, high](const QString& value, ExtraSettings& s) {
                bool ok = false;
                const int n = value.toInt(&ok);
                if (ok && n >= low && n <= high)
                    ownerIn<Owner>(s).*field = n;
            },
            [field](const ExtraSettings& s) -> Value {
                const int n = ownerIn<Owner>(s).*field;
                if (n == Owner{}.*field)
                    return {};
                return QString::number(n);
            }};
}

// Every key, in the order a rewrite puts them: the options always, the prayer choice, the Hijri date's and the
// occasions' options where they differ from their defaults, the last occasion shown and the pause while there
// are, the desktop's notifications and the windows' language once chosen.
const QList<Key>& keys()
{
    static const QList<Key> table = [] {
        QList<Key> t = {
            flagKey("hold_while_full_screen", &ExtraSettings::holdWhileFullScreen),
            afterFullScreenKey(),
            flagKey("pause_while_away", &ExtraSettings::pauseWhileAway),
            wholeKey("away_minutes", &ExtraSettings::awayMinutes, ExtraSettings::kMinAwayMinutes,
                     ExtraSettings::kMaxAwayMinutes),
            flagKey("display_follows_text", &ExtraSettings::displayFollowsText),
            wholeKey("reading_words_per_minute", &ExtraSettings::readingWordsPerMinute,
                     ExtraSettings::kMinWordsPerMinute, ExtraSettings::kMaxWordsPerMinute),
        };
        for (const prayer::ChoiceKey& k : prayer::choiceKeyTable()) {
            t.append({k.name, [read = k.read](const QString& value, ExtraSettings& s) { read(value, s.prayer); },
                      [write = k.write](const ExtraSettings& s) { return write(s.prayer); }});
        }
        t.append({
            changedWholeKey("hijri_adjust_days", &ExtraSettings::hijriAdjustDays, hijri::kMinAdjustDays,
                            hijri::kMaxAdjustDays),
            changedFlagKey("hijri_day_begins_at_maghrib", &ExtraSettings::hijriDayBeginsAtMaghrib),
            changedFlagKey("occasion_friday", &OccasionSettings::friday),
            changedWholeKey("occasion_friday_minutes_before_dhuhr", &OccasionSettings::fridayMinutesBeforeDhuhr, 0,
                            OccasionSettings::kMaxMinutesBefore),
            changedFlagKey("occasion_fast_tomorrow", &OccasionSettings::fastTomorrow),
            changedFlagKey("occasion_dhul_hijjah_ten", &OccasionSettings::dhulHijjahTen),
            changedFlagKey("occasion_last_third_of_night", &OccasionSettings::lastThirdOfNight),
            changedFlagKey("occasion_prayer_alert", &OccasionSettings::prayerAlert),
            changedWholeKey("occasion_prayer_alert_minutes_before", &OccasionSettings::prayerAlertMinutesBefore, 0,
                            OccasionSettings::kMaxMinutesBefore),
            instantKey("occasion_shown", &ExtraSettings::occasionShown),
            instantKey("paused_until", &ExtraSettings::pausedUntil),
        });
        t.append(changedFlagKey("desktop_notifications", &ExtraSettings::desktopNotifications));
        t.append(interfaceLanguageKey());
        return t;
    }();
    return table;
}

// The key of that name; null for a name that is none of ours. Looked up without a copy of the name: a file may
// hold a hundred thousand lines of other keys.
const Key* keyNamed(QStringView name)
{
    static const QHash<QStringView, const Key*> byName = [] {
        QHash<QStringView, const Key*> h;
        for (const Key& key : keys())
            h.insert(key.name, &key);  // the table lives as long as the program: its names can be viewed
        return h;
    }();
    return byName.value(name, nullptr);
}

}  // namespace

namespace extrasettings {

ExtraSettings parse(const QString& text)
{
    ExtraSettings s;
    QString lastKey;
    const QStringList lines = fileio::splitLines(text);
    s.keptLines.reserve(lines.size());
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        const Key* key = eq > 0 ? keyNamed(QStringView(line).left(eq).trimmed()) : nullptr;
        if (!key) {
            s.keptLines.append({line, lastKey});
            continue;
        }
        key->read(line.mid(eq + 1).trimmed(), s);  // a repeated key: the last good value stands
        lastKey = key->name;
    }
    return s;
}

QString format(const ExtraSettings& s)
{
    // The kept lines by the key they follow; one that follows none of ours goes first.
    QHash<QString, QList<const QString*>> following;
    for (const ExtraSettings::KeptLine& kept : s.keptLines) {
        // A line break would break the file apart; such a line can't have been read from it.
        if (kept.text.contains(u'\r') || kept.text.contains(u'\n'))
            continue;
        following[keyNamed(kept.afterKey) ? kept.afterKey : QString()].append(&kept.text);
    }
    QString text;
    auto line = [&text](const QString& content) {
        text += content;
        text += QLatin1String("\r\n");
    };
    for (const QString* kept : following.value(QString()))
        line(*kept);
    for (const Key& key : keys()) {
        if (const Value value = key.write(s))
            line(key.name + u'=' + *value);
        for (const QString* kept : following.value(key.name))
            line(*kept);
    }
    return text;
}

ExtraSettings read(const QString& path)
{
    const auto bytes = fileio::readAll(path, prayer::kMaxExtrasBytes);
    if (!bytes)
        return {};
    return parse(textcodec::decode(*bytes));
}

bool write(const QString& path, const ExtraSettings& settings, QString* error)
{
    return fileio::writeAtomically(path, textcodec::encode(format(settings)), error);
}

}  // namespace extrasettings

namespace readingtime {

namespace {

// An entry's words are counted this many characters at a time.
constexpr qsizetype kCountedPart = 16384;

// Adds the words that begin in `text` to `words`; `inWord` carries a word across parts.
void countWords(QStringView text, qint64& words, bool& inWord)
{
    for (const QChar c : text) {
        const bool space = c.isSpace();
        if (!space && !inWord)
            ++words;
        inWord = !space;
    }
}

int secondsFor(qint64 words, int wordsPerMinute)
{
    if (wordsPerMinute <= 0)
        return 0;
    return int(std::min<qint64>((words * 60 + wordsPerMinute - 1) / wordsPerMinute, std::numeric_limits<int>::max()));
}

}  // namespace

int wordCount(const QString& text)
{
    qint64 words = 0;
    bool inWord = false;
    countWords(text, words, inWord);
    return int(words);
}

int readingSeconds(const QString& text, int wordsPerMinute)
{
    return secondsFor(wordCount(text), wordsPerMinute);
}

int staySeconds(int displaySeconds, const QString& text, const ExtraSettings& settings)
{
    if (!settings.displayFollowsText)
        return displaySeconds;
    const int reading = readingSeconds(text, settings.readingWordsPerMinute);
    return std::min(kMaxStaySeconds, std::max(displaySeconds, reading));
}

int staySeconds(int displaySeconds, const ReminderEntry& entry, const ExtraSettings& settings)
{
    if (!settings.displayFollowsText)
        return displaySeconds;
    qint64 words = 0;
    bool inWord = false;
    for (qsizetype from = 0; from < entry.size() && settings.readingWordsPerMinute > 0 &&
                             secondsFor(words, settings.readingWordsPerMinute) < kMaxStaySeconds;
         from += kCountedPart)
        countWords(entry.mid(from, kCountedPart), words, inWord);
    return std::min(kMaxStaySeconds, std::max(displaySeconds, secondsFor(words, settings.readingWordsPerMinute)));
}

}  // namespace readingtime
