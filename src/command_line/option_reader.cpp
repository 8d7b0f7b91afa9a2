/*
 * Walks a command's arguments once, splitting "--name=value", accepting help and the command's own
 * name, and handing each valued option to the caller's taker. The first problem returns at once,
 * with help as read so far. readDate is a taker helper that accepts only the ten-character ISO
 * form.
 */
#include "command_line/option_reader.h"

#include "command_line/shown_argument.h"

namespace commandline {

OptionsRead readOptions(const QStringList& arguments, const QString& command, const QStringList& valued,
                        const OptionTaker& take)
{
    OptionsRead read;
    auto fail = [&read](const QString& problem) {
        read.problem = problem;
        return read;
    };
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString name = arguments[i];
        std::optional<QString> value;
        // Only two-dash options split at '='; "-d=x" stays whole and must match valued as written.
        if (const qsizetype equals = name.indexOf(u'='); name.startsWith(QStringLiteral("--")) && equals > 0) {
            value = name.mid(equals + 1);
            name = name.left(equals);
        }
        if (name == u"--help" || name == u"-h" || name == command) {
            if (value)
                return fail(QStringLiteral("%1 takes no value").arg(name));
            // The command's own name never sets help; --help or -h does, and once set it stays
            // set.
            read.help = read.help || name != command;
            continue;
        }
        if (!valued.contains(name)) {
            return fail(name.startsWith(u'-')
                            ? QStringLiteral("unknown option %1 (see --help)").arg(shownArgument(arguments[i]))
                            : QStringLiteral("unexpected argument \"%1\" (see --help)").arg(shownArgument(name)));
        }
        if (!value) {
            if (i + 1 >= arguments.size())
                return fail(QStringLiteral("%1 needs a value").arg(name));
            value = arguments[++i];
        }
        if (QString problem = take(name, *value); !problem.isEmpty())
            return fail(problem);
    }
    return read;
}

QString readDate(const QString& value, std::optional<QDate>& date)
{
    const QDate day = QDate::fromString(value, Qt::ISODate);
    // The length test refuses a parse that succeeded on any text other than exactly ten
    // characters.
    if (!day.isValid() || value.size() != 10)
        return QStringLiteral("--date wants a date as YYYY-MM-DD, not \"%1\"").arg(shownArgument(value));
    date = day;
    return {};
}

}  // namespace commandline
