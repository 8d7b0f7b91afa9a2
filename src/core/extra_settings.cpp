#include "core/extra_settings.h"

#include "core/file_io.h"
#include "core/text_codec.h"
#include "hijri/hijri_calendar.h"

#include <QHash>
#include <algorithm>

namespace {

const QString kHoldWhileFullScreen = QStringLiteral("hold_while_full_screen");
const QString kAfterFullScreen = QStringLiteral("after_full_screen");
const QString kPauseWhileAway = QStringLiteral("pause_while_away");
const QString kAwayMinutes = QStringLiteral("away_minutes");
const QString kDisplayFollowsText = QStringLiteral("display_follows_text");
const QString kReadingSpeed = QStringLiteral("reading_words_per_minute");
const QString kPausedUntil = QStringLiteral("paused_until");
const QString kHijriAdjustDays = QStringLiteral("hijri_adjust_days");
const QString kHijriDayBeginsAtMaghrib = QStringLiteral("hijri_day_begins_at_maghrib");
const QString kOccasionFriday = QStringLiteral("occasion_friday");
const QString kOccasionFridayMinutes = QStringLiteral("occasion_friday_minutes_before_dhuhr");
const QString kOccasionFast = QStringLiteral("occasion_fast_tomorrow");
const QString kOccasionDhulHijjah = QStringLiteral("occasion_dhul_hijjah_ten");
const QString kOccasionLastThird = QStringLiteral("occasion_last_third_of_night");
const QString kOccasionPrayerAlert = QStringLiteral("occasion_prayer_alert");
const QString kOccasionPrayerAlertMinutes = QStringLiteral("occasion_prayer_alert_minutes_before");
const QString kOccasionShown = QStringLiteral("occasion_shown");

const QString kShowOnce = QStringLiteral("show_once");
const QString kSkip = QStringLiteral("skip");

bool isKnown(const QString& key)
{
    return key == kHoldWhileFullScreen || key == kAfterFullScreen || key == kPauseWhileAway || key == kAwayMinutes ||
           key == kDisplayFollowsText || key == kReadingSpeed || key == kPausedUntil || key == kHijriAdjustDays ||
           key == kHijriDayBeginsAtMaghrib || key == kOccasionFriday || key == kOccasionFridayMinutes ||
           key == kOccasionFast || key == kOccasionDhulHijjah || key == kOccasionLastThird ||
           key == kOccasionPrayerAlert || key == kOccasionPrayerAlertMinutes || key == kOccasionShown ||
           prayer::isChoiceKey(key);
}

void readFlag(const QString& value, bool& target)
{
    if (value == QLatin1String("1"))
        target = true;
    else if (value == QLatin1String("0"))
        target = false;
}

void readWhole(const QString& value, int low, int high, int& target)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    if (ok && n >= low && n <= high)
        target = n;
}

// An ISO 8601 date and time; one written without a zone is taken as UTC, as this file writes it.
void readInstant(const QString& value, QDateTime& target)
{
    QDateTime t = QDateTime::fromString(value, Qt::ISODateWithMs);
    if (!t.isValid())
        return;
    if (t.timeSpec() == Qt::LocalTime)
        t.setTimeSpec(Qt::UTC);
    target = t.toUTC();
}

QString instant(const QDateTime& t)
{
    const QDateTime utc = t.toUTC();
    return utc.toString(utc.time().msec() == 0 ? Qt::ISODate : Qt::ISODateWithMs);
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

namespace extrasettings {

ExtraSettings parse(const QString& text)
{
    ExtraSettings s;
    QHash<QString, qsizetype> otherKeyAt;  // where each other key stands in s.otherKeys: one look-up a line
    for (const QString& line : fileio::splitLines(text)) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key.isEmpty())
            continue;
        if (key == kHoldWhileFullScreen) {
            readFlag(value, s.holdWhileFullScreen);
        } else if (key == kAfterFullScreen) {
            if (value == kShowOnce)
                s.afterFullScreen = ExtraSettings::AfterFullScreen::ShowOnce;
            else if (value == kSkip)
                s.afterFullScreen = ExtraSettings::AfterFullScreen::Skip;
        } else if (key == kPauseWhileAway) {
            readFlag(value, s.pauseWhileAway);
        } else if (key == kAwayMinutes) {
            readWhole(value, ExtraSettings::kMinAwayMinutes, ExtraSettings::kMaxAwayMinutes, s.awayMinutes);
        } else if (key == kDisplayFollowsText) {
            readFlag(value, s.displayFollowsText);
        } else if (key == kReadingSpeed) {
            readWhole(value, ExtraSettings::kMinWordsPerMinute, ExtraSettings::kMaxWordsPerMinute,
                      s.readingWordsPerMinute);
        } else if (key == kHijriAdjustDays) {
            readWhole(value, hijri::kMinAdjustDays, hijri::kMaxAdjustDays, s.hijriAdjustDays);
        } else if (key == kHijriDayBeginsAtMaghrib) {
            readFlag(value, s.hijriDayBeginsAtMaghrib);
        } else if (key == kOccasionFriday) {
            readFlag(value, s.occasions.friday);
        } else if (key == kOccasionFridayMinutes) {
            readWhole(value, 0, OccasionSettings::kMaxMinutesBefore, s.occasions.fridayMinutesBeforeDhuhr);
        } else if (key == kOccasionFast) {
            readFlag(value, s.occasions.fastTomorrow);
        } else if (key == kOccasionDhulHijjah) {
            readFlag(value, s.occasions.dhulHijjahTen);
        } else if (key == kOccasionLastThird) {
            readFlag(value, s.occasions.lastThirdOfNight);
        } else if (key == kOccasionPrayerAlert) {
            readFlag(value, s.occasions.prayerAlert);
        } else if (key == kOccasionPrayerAlertMinutes) {
            readWhole(value, 0, OccasionSettings::kMaxMinutesBefore, s.occasions.prayerAlertMinutesBefore);
        } else if (key == kOccasionShown) {
            readInstant(value, s.occasionShown);
        } else if (key == kPausedUntil) {
            readInstant(value, s.pausedUntil);
        } else if (prayer::readChoiceKey(key, value, s.prayer)) {
        } else {
            // A key of another program's version: keep its last value, at the place it first stood.
            if (const auto at = otherKeyAt.constFind(key); at != otherKeyAt.cend()) {
                s.otherKeys[*at].second = value;
            } else {
                otherKeyAt.insert(key, s.otherKeys.size());
                s.otherKeys.append({key, value});
            }
        }
    }
    return s;
}

QString format(const ExtraSettings& s)
{
    QString text;
    auto line = [&text](const QString& key, const QString& value) {
        text += key + u'=' + value + QStringLiteral("\r\n");
    };
    line(kHoldWhileFullScreen, flag(s.holdWhileFullScreen));
    line(kAfterFullScreen, s.afterFullScreen == ExtraSettings::AfterFullScreen::Skip ? kSkip : kShowOnce);
    line(kPauseWhileAway, flag(s.pauseWhileAway));
    line(kAwayMinutes, QString::number(s.awayMinutes));
    line(kDisplayFollowsText, flag(s.displayFollowsText));
    line(kReadingSpeed, QString::number(s.readingWordsPerMinute));
    for (const auto& [key, value] : prayer::choiceKeys(s.prayer))
        line(key, value);
    // Like the prayer choice, the Hijri options are written once the user changes them.
    if (s.hijriAdjustDays != 0)
        line(kHijriAdjustDays, QString::number(s.hijriAdjustDays));
    if (s.hijriDayBeginsAtMaghrib)
        line(kHijriDayBeginsAtMaghrib, flag(true));
    // The occasions' options too, and the last occasion shown.
    const OccasionSettings occasionDefaults;
    const auto option = [&](const QString& key, auto value, auto byDefault, const QString& text) {
        if (value != byDefault)
            line(key, text);
    };
    const OccasionSettings& o = s.occasions;
    option(kOccasionFriday, o.friday, occasionDefaults.friday, flag(o.friday));
    option(kOccasionFridayMinutes, o.fridayMinutesBeforeDhuhr, occasionDefaults.fridayMinutesBeforeDhuhr,
           QString::number(o.fridayMinutesBeforeDhuhr));
    option(kOccasionFast, o.fastTomorrow, occasionDefaults.fastTomorrow, flag(o.fastTomorrow));
    option(kOccasionDhulHijjah, o.dhulHijjahTen, occasionDefaults.dhulHijjahTen, flag(o.dhulHijjahTen));
    option(kOccasionLastThird, o.lastThirdOfNight, occasionDefaults.lastThirdOfNight, flag(o.lastThirdOfNight));
    option(kOccasionPrayerAlert, o.prayerAlert, occasionDefaults.prayerAlert, flag(o.prayerAlert));
    option(kOccasionPrayerAlertMinutes, o.prayerAlertMinutesBefore, occasionDefaults.prayerAlertMinutesBefore,
           QString::number(o.prayerAlertMinutesBefore));
    if (s.occasionShown.isValid())
        line(kOccasionShown, instant(s.occasionShown));
    if (s.pausedUntil.isValid())
        line(kPausedUntil, instant(s.pausedUntil));
    for (const auto& [key, value] : s.otherKeys) {
        // A line break in either would break the file apart; such a pair can't have been read from it.
        if (!isKnown(key) && !key.contains(u'\r') && !key.contains(u'\n') && !value.contains(u'\r') &&
            !value.contains(u'\n'))
            line(key, value);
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

int wordCount(const QString& text)
{
    int words = 0;
    bool inWord = false;
    for (const QChar c : text) {
        const bool space = c.isSpace();
        if (!space && !inWord)
            ++words;
        inWord = !space;
    }
    return words;
}

int readingSeconds(const QString& text, int wordsPerMinute)
{
    if (wordsPerMinute <= 0)
        return 0;
    const qint64 words = wordCount(text);
    return int((words * 60 + wordsPerMinute - 1) / wordsPerMinute);
}

int staySeconds(int displaySeconds, const QString& text, const ExtraSettings& settings)
{
    if (!settings.displayFollowsText)
        return displaySeconds;
    const int reading = readingSeconds(text, settings.readingWordsPerMinute);
    return std::min(kMaxStaySeconds, std::max(displaySeconds, reading));
}

}  // namespace readingtime
