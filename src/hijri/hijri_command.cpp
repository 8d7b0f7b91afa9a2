/*
 * Runs the --hijri command. It parses --date and --adjust, then prints the adjusted Hijri date
 * followed by the day's occasion keys on one line, or else a usage text or an error. The day and
 * the adjustment default to the given today and the saved adjustment. A failure comes back with 2
 * in the answer's first field where success gives 0, and with its message prefixed by the program
 * name.
 */
#include "hijri_command.h"

#include "command_line/option_reader.h"
#include "command_line/shown_argument.h"
#include "day_occasions.h"
#include "hijri_calendar.h"
#include "hijri_names.h"

#include <QRegularExpression>
#include <optional>

namespace hijri {

namespace {

using commandline::shownArgument;

CommandAnswer failure(const QString& message)
{
    return CommandAnswer{2, {}, QStringLiteral("Qorvel: %1\n").arg(message)};
}

struct Request {
    bool help = false;
    std::optional<QDate> date;
    std::optional<int> adjustDays;
};

QString parseArguments(const QStringList& arguments, Request& request)
{
    static const QStringList valued{QStringLiteral("--date"), QStringLiteral("--adjust")};
    const commandline::OptionsRead read = commandline::readOptions(
        arguments, QString::fromLatin1(hijriCommand), valued, [&request](const QString& name, const QString& value) {
            // Only the two valued options reach here, so any other name is --adjust.
            if (name == u"--date")
                return commandline::readDate(value, request.date);
            // One digit with an optional sign: "10" or "02" fail here before the range test, while
            // "+3" passes this test but fails the range.
            static const QRegularExpression smallInteger(QStringLiteral("^[+-]?[0-9]$"));
            const int days = value.toInt();
            if (!smallInteger.match(value).hasMatch() || days < kMinAdjustDays || days > kMaxAdjustDays)
                return QStringLiteral("--adjust wants a whole number of days from %1 to +%2, not \"%3\"")
                    .arg(kMinAdjustDays)
                    .arg(kMaxAdjustDays)
                    .arg(shownArgument(value));
            request.adjustDays = days;
            // An empty string tells the reader the value was accepted.
            return QString();
        });
    request.help = read.help;
    return read.problem;
}

}  // namespace

QString hijriLine(QDate civilDay, int adjustDays)
{
    const HijriDate date = hijriDateOf(civilDay, adjustDays);
    QStringList words{isoText(date)};
    for (const Occasion occasion : occasionsOn(civilDay, adjustDays))
        words << occasionKey(occasion);
    return words.join(u' ');
}

QString hijriCommandUsage()
{
    return QStringLiteral(
        "Usage: Qorvel --hijri [--date YYYY-MM-DD] [--adjust N]\n"
        "Prints the day's Hijri date by the Umm al-Qura calendar as YYYY-MM-DD, then the day's occasions:\n"
        "friday, ramadan, eid-al-fitr, eid-al-adha, tashreeq, dhul-hijjah-ten, arafah, tasua, ashura, white-day,\n"
        "fast-tomorrow (the next day is a recommended fast), and tabular when the date lies outside the published\n"
        "table (1343-1500 AH) and comes from the tabular calendar. The day is the civil day, today without --date.\n"
        "--adjust moves the Hijri date by -2 to +2 days (+1 shows the next day's date); without it the adjustment\n"
        "set in the settings holds.\n");
}

CommandAnswer runHijriCommand(const QStringList& arguments, QDate today, int savedAdjustDays)
{
    Request request;
    // A parse problem fails the command even when --help is also given.
    if (const QString problem = parseArguments(arguments, request); !problem.isEmpty())
        return failure(problem);
    if (request.help)
        return CommandAnswer{0, hijriCommandUsage(), {}};
    const QDate day = request.date.value_or(today);
    // Validity is tested on the unadjusted day.
    if (!hijriDateOf(day).isValid())
        return failure(QStringLiteral("no Hijri date for %1").arg(day.toString(Qt::ISODate)));
    // A saved adjustment outside -2..2 is clamped inside hijriDateOf rather than rejected.
    return CommandAnswer{0, hijriLine(day, request.adjustDays.value_or(savedAdjustDays)) + u'\n', {}};
}

}  // namespace hijri
