/*
 * Decides from the raw argv, before any Qt application exists, whether to run one terminal
 * command, print help, refuse or let the windows start. decide() first looks for a command name
 * anywhere in the arguments; a found command wins, and its own run checks the rest. Otherwise each
 * argument must be help, a known Qt option with its value skipped, or a macOS serial number.
 * answer() turns the decision into printed text and an exit code.
 */
#include "command_line.h"

#include "shown_argument.h"

#include <algorithm>

namespace commandline {

namespace {

const QString helpOption = QStringLiteral("--help");
const QString shortHelpOption = QStringLiteral("-h");

// Qt's own options, as QGuiApplication, QApplication and the X11 platform take them out of the arguments; each
// may be written with one dash or two.
struct QtOption {
    const char* name;
    bool takesValue;
};
// Listed so that decide() can skip the value after a value-taking option: "-style Fusion" uses up
// two arguments.
constexpr QtOption qtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowtitle", true},
    {"qwindowicon", true},     {"geometry", true},
    {"title", true},           {"icon", true},
    {"display", true},         {"name", true},
    {"visual", true},          {"session", true},
    {"style", true},           {"stylesheet", true},
    {"reverse", false},        {"widgetcount", false},
    {"nograb", false},         {"dograb", false},
    {"testability", false},
};
// Written with their value after '=' too.
constexpr const char* qtOptionsWithEquals[] = {"style", "stylesheet"};

// The option's name without its dashes, or nothing when the argument is no option.
std::optional<QStringView> dashedName(QStringView argument)
{
    // The two-dash test comes first, or "--style" would be read as the name "-style".
    if (argument.startsWith(u"--"))
        return argument.sliced(2);
    if (argument.startsWith(u'-'))
        return argument.sliced(1);
    return std::nullopt;
}

const QtOption* qtOptionNamed(QStringView argument)
{
    const auto name = dashedName(argument);
    if (!name)
        return nullptr;
    const auto found = std::find_if(std::begin(qtOptions), std::end(qtOptions),
                                    [&](const QtOption& option) { return *name == QLatin1StringView(option.name); });
    return found == std::end(qtOptions) ? nullptr : found;
}

bool isQtOptionWithEquals(QStringView argument)
{
    const auto name = dashedName(argument);
    // equals > 0 demands a name before '=': "-style=Fusion" gives "style" and passes, while "-=x"
    // gives 0 and fails.
    const qsizetype equals = name ? name->indexOf(u'=') : -1;
    return equals > 0 && std::any_of(std::begin(qtOptionsWithEquals), std::end(qtOptionsWithEquals),
                                     [&](auto known) { return name->first(equals) == QLatin1StringView(known); });
}

// Finder on macOS adds a process serial number ("-psn_0_12345") that Qt takes out itself.
bool isProcessSerialNumber(QStringView argument)
{
    return argument.startsWith(u"-psn_");
}

const Command* commandNamed(QStringView name, std::span<const Command> commands)
{
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [&](const Command& command) { return name == QLatin1StringView(command.name); });
    return found == commands.end() ? nullptr : &*found;
}

Decision refuse(const QString& problem)
{
    return Decision{Decision::Kind::Refuse, nullptr, problem};
}

}  // namespace

Decision decide(const QStringList& arguments, std::span<const Command> commands)
{
    const Command* chosen = nullptr;
    // A command may appear anywhere, even repeated; only two different commands are refused, so
    // "--hijri --hijri" still chooses --hijri.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const Command* command = commandNamed(arguments[i], commands);
        if (command && chosen && command != chosen)
            return refuse(QStringLiteral("%1 and %2 are two commands; give one")
                              .arg(QString::fromLatin1(chosen->name), QString::fromLatin1(command->name)));
        chosen = command ? command : chosen;
    }
    // With a command chosen, no other argument is checked here; the command's run reads all of
    // them.
    if (chosen)
        return Decision{Decision::Kind::RunCommand, chosen, {}};

    bool help = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == helpOption || argument == shortHelpOption) {
            help = true;
        } else if (const QtOption* option = qtOptionNamed(argument)) {
            // The increment skips the value; passing the end means the option came last without
            // one.
            if (option->takesValue && ++i >= arguments.size())
                return refuse(QStringLiteral("%1 needs a value").arg(shownArgument(argument)));
        } else if (isQtOptionWithEquals(argument) || isProcessSerialNumber(argument)) {
            continue;
        } else if (const qsizetype equals = argument.indexOf(u'=');
                   equals > 0 &&
                   (commandNamed(argument.first(equals), commands) || argument.first(equals) == helpOption)) {
            // "--hijri=1" or "--help=x" gets here because the whole argument matched nothing
            // above, but the part before '=' names a command or --help, so it is refused as a
            // value given to it.
            return refuse(QStringLiteral("%1 takes no value").arg(argument.first(equals)));
        } else if (argument.startsWith(u'-')) {
            return refuse(QStringLiteral("unknown option %1 (see --help)").arg(shownArgument(argument)));
        } else {
            return refuse(QStringLiteral("unexpected argument \"%1\" (see --help)").arg(shownArgument(argument)));
        }
    }
    return Decision{help ? Decision::Kind::ShowHelp : Decision::Kind::StartWindows, nullptr, {}};
}

QString usage(std::span<const Command> commands)
{
    QString text = QStringLiteral(
        "Usage: Qorvel [Qt's own options: -platform NAME, -style NAME, -display NAME, -session ID, ...]\n"
        "Starts the reminders; the main window hides in the notification area.\n");
    for (const Command& command : commands)
        text += u'\n' + command.usage();
    return text;
}

std::optional<int> answer(int& argc, char** argv, std::span<const Command> commands)
{
    QStringList arguments;
    // Decoded in the system's encoding, the same one print encodes back into.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const Decision decision = decide(arguments, commands);
    switch (decision.kind) {
        case Decision::Kind::StartWindows:
            break;
        case Decision::Kind::RunCommand:
            // The command gets argc and argv by reference so that it can build its own
            // QCoreApplication.
            return decision.command->run(argc, argv, arguments);
        case Decision::Kind::ShowHelp:
            print(stdout, usage(commands));
            return 0;
        case Decision::Kind::Refuse:
            print(stderr, QStringLiteral("Qorvel: %1\n").arg(decision.problem));
            return 2;
    }
    // Reached only for StartWindows; the switch covers every kind.
    return std::nullopt;
}

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace commandline
