/*
 * Chooses a key for a due occasion, starts from the built-in Arabic text for it and lets
 * occasions.txt override that text line by line, then fills prayer alerts with the prayer's name
 * and the minutes. For a fast, the key is worked out again from the occasion's civil day and its
 * Hijri date, so it needs the same adjustment the plan used.
 */
#include "core/occasion_texts.h"

#include "core/arabic_count.h"
#include "core/file_io.h"
#include "core/text_codec.h"
#include "hijri/hijri_calendar.h"
#include "prayer/prayer_choice.h"

#include <QHash>

namespace occasiontexts {

namespace {

// The program's own texts, as the delivered occasions.txt has them.
const QHash<QString, QString>& builtIn()
{
    // Built once on first use; a key absent here gives an empty string from value().
    static const QHash<QString, QString> texts = {
        {QStringLiteral("friday_morning"),
         QStringLiteral("اليوم يوم الجمعة: اقرأ سورة الكهف، وأكثر من الصلاة على النبي صلى الله عليه وسلم")},
        {QStringLiteral("friday_prayer"), QStringLiteral("اقتربت صلاة الجمعة: بادر إليها، وأنصت للخطبة")},
        {QStringLiteral("fast_monday"), QStringLiteral("غداً الاثنين: يُستحب صيامه")},
        {QStringLiteral("fast_thursday"), QStringLiteral("غداً الخميس: يُستحب صيامه")},
        {QStringLiteral("fast_white_day"),
         QStringLiteral("غداً من الأيام البيض (13 و14 و15 من الشهر الهجري): يُستحب صيامها")},
        {QStringLiteral("fast_tasua"), QStringLiteral("غداً تاسوعاء: يُستحب صيامه مع عاشوراء")},
        {QStringLiteral("fast_ashura"), QStringLiteral("غداً عاشوراء: صيامه يكفّر السنة التي قبله")},
        {QStringLiteral("fast_arafah"), QStringLiteral("غداً يوم عرفة: صيامه يكفّر السنة التي قبله والسنة التي بعده")},
        {QStringLiteral("dhul_hijjah_ten"),
         QStringLiteral("الله أكبر، الله أكبر، لا إله إلا الله، والله أكبر، الله أكبر، ولله الحمد")},
        {QStringLiteral("last_third_of_night"),
         QStringLiteral("بدأ الثلث الأخير من الليل: ينزل ربنا تبارك وتعالى إلى السماء الدنيا فيقول: من يدعوني "
                        "فأستجيب له، من يسألني فأعطيه، من يستغفرني فأغفر له")},
        {QStringLiteral("prayer_alert"), QStringLiteral("حان وقت صلاة %1")},
        {QStringLiteral("prayer_alert_before"), QStringLiteral("بقي على صلاة %1 %2")},
    };
    return texts;
}

// First match wins: 9 Dhul-Hijjah gives Arafah and 10 Muharram gives Ashura even when tomorrow is
// a Monday. Only dates that none of these match fall to the weekday, where any day but Monday gets
// the Thursday text.
QString fastKey(QDate tomorrow, const hijri::HijriDate& date)
{
    if (date.month == hijri::DhulHijjah && date.day == 9)
        return QStringLiteral("fast_arafah");
    if (date.month == hijri::Muharram && date.day == 10)
        return QStringLiteral("fast_ashura");
    if (date.month == hijri::Muharram && date.day == 9)
        return QStringLiteral("fast_tasua");
    if (date.day >= 13 && date.day <= 15)
        return QStringLiteral("fast_white_day");
    return tomorrow.dayOfWeek() == Qt::Monday ? QStringLiteral("fast_monday") : QStringLiteral("fast_thursday");
}

}  // namespace

QString keyOf(const occasions::Due& due, int hijriAdjustDays, int alertMinutesBefore)
{
    using occasions::Kind;
    switch (due.kind) {
        case Kind::FridayMorning:
            return QStringLiteral("friday_morning");
        case Kind::FridayPrayer:
            return QStringLiteral("friday_prayer");
        case Kind::FastTomorrow: {
            const QDate tomorrow = due.civilDay.addDays(1);
            return fastKey(tomorrow, hijri::hijriDateOf(tomorrow, hijriAdjustDays));
        }
        case Kind::DhulHijjahTen:
            return QStringLiteral("dhul_hijjah_ten");
        case Kind::LastThirdOfNight:
            return QStringLiteral("last_third_of_night");
        case Kind::PrayerAlert:
            return alertMinutesBefore > 0 ? QStringLiteral("prayer_alert_before") : QStringLiteral("prayer_alert");
    }
    // Reached only for a kind outside the enumerators; the empty key finds no built-in text.
    return {};
}

QString textOf(const occasions::Due& due, const QString& filePath, int hijriAdjustDays, int alertMinutesBefore)
{
    const QString key = keyOf(due, hijriAdjustDays, alertMinutesBefore);
    QString text = builtIn().value(key);
    if (const auto bytes = fileio::readAll(filePath, 64 * 1024)) {
        // Every line is scanned, so the last usable line for the key wins; for example, "
        // friday_prayer = go " gives "go".
        for (const QString& line : fileio::splitLines(textcodec::decode(*bytes))) {
            const qsizetype eq = line.indexOf(u'=');
            // eq > 0 skips lines without '=' and lines that start with it, and a key with empty
            // text keeps what was found before.
            if (eq > 0 && line.left(eq).trimmed() == key && !line.mid(eq + 1).trimmed().isEmpty())
                text = line.mid(eq + 1).trimmed();
        }
    }
    if (due.kind == occasions::Kind::PrayerAlert) {
        // A user's text may leave out either place; only the ones it has are filled.
        text.replace(QStringLiteral("%1"), prayer::arabicNameOf(due.prayer));
        // At 0 or fewer minutes the key is prayer_alert, whose built-in text has only %1. With 10
        // minutes before Asr, %1 becomes Asr's Arabic name and %2 becomes arabiccount's wording of
        // ten minutes.
        text.replace(QStringLiteral("%2"), arabiccount::minutes(alertMinutesBefore));
    }
    return text;
}

}  // namespace occasiontexts
