// Qorvel: reminders of God at intervals, in a small window that slides out of a screen corner.

#include "command_line/command_line.h"
#include "controls/deferred_icon_style.h"
#include "controls/interface_translation.h"
#include "controls/png_pictures.h"
#include "core/data_folder.h"
#include "core/extra_settings.h"
#include "core/resources.h"
#include "hijri/hijri_command.h"
#include "platform/termination_signals.h"
#include "platform/window_system.h"
#include "prayer/prayer_command.h"
#include "program_start.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <utility>

namespace {

// Every window (the tray's own included) hands the window manager each size, converted, twice as it is
// created; the 256-pixel picture alone was three quarters of that work. Larger icons come from the icon theme,
// where the installed program puts every size.
QIcon programIcon()
{
    return pngIcon(QStringLiteral(":/icons/qorvel-%1.png"), {16, 24, 32, 48, 64, 128});
}

// `--prayer-times` answers on the terminal; only to know where the program lies (and so its data folder, read for
// the saved place) is a core application made, and no display is asked for.
int runPrayerTimes(int& argc, char** argv, const QStringList& arguments)
{
    const QCoreApplication core(argc, argv);
    const QString dataFolder = DataFolder::existingDataFolder(QCoreApplication::applicationDirPath());
    const prayer::CommandResult result =
        prayer::runCommandLine(arguments, prayer::CommandEnvironment::current(dataFolder));
    commandline::print(stdout, result.output);
    commandline::print(stderr, result.errors);
    return result.exitCode;
}

// `--hijri` answers on the terminal too, with the adjustment the user saved unless it is given.
int runHijri(int& argc, char** argv, const QStringList& arguments)
{
    const QCoreApplication core(argc, argv);
    const QString dataFolder = DataFolder::existingDataFolder(QCoreApplication::applicationDirPath());
    const int savedAdjustDays =
        dataFolder.isEmpty()
            ? 0
            : extrasettings::read(dataFolder + u'/' + QLatin1String(datafiles::kExtras)).hijriAdjustDays;
    const hijri::CommandAnswer answer = hijri::runHijriCommand(arguments, QDate::currentDate(), savedAdjustDays);
    commandline::print(stdout, answer.output);
    commandline::print(stderr, answer.errors);
    return answer.exitCode;
}

// The commands of the terminal; any other argument must be one of Qt's own options for the windows.
constexpr commandline::Command commands[] = {
    {prayer::prayerTimesCommand, prayer::commandUsage, runPrayerTimes},
    {hijri::hijriCommand, hijri::hijriCommandUsage, runHijri},
};

}  // namespace

int main(int argc, char** argv)
{
    // Before QApplication: a mistake on the command line ends here, with or without a display.
    if (const std::optional<int> exitCode = commandline::answer(argc, argv, commands))
        return *exitCode;
    platform::preferX11OnWayland();
    QApplication app(argc, argv);
    QApplication::setStyle(new DeferredIconStyle);
    QApplication::setApplicationName(QStringLiteral("Qorvel"));
    QApplication::setOrganizationName(QStringLiteral("Qorvel"));
    QApplication::setQuitOnLastWindowClosed(false);  // the main window hides in the notification area
    initCoreResources();
    const DataFolder folder = DataFolder::locate(QCoreApplication::applicationDirPath());
    // extras.txt, read once: the language is needed before any window (the user's choice, else the desktop's),
    // and the schedule starts from this copy.
    ExtraSettings extras = extrasettings::read(folder.file(QLatin1String(datafiles::kExtras)));
    const InterfaceTranslation translation(
        interfacelanguage::resolve(extras.interfaceLanguage, interfacelanguage::fromEnvironment()));
    QApplication::setWindowIcon(programIcon());

    ProgramStart start(folder, std::move(extras));
    TerminationSignals onTermination([&start] { start.end(); });
    // The start runs inside the event loop: a signal that comes while one of its message boxes waits then ends
    // that box's loop and the program's, instead of being lost before the program's loop begins.
    QTimer::singleShot(0, &start, &ProgramStart::run);
    return app.exec();
}
