// Qorvel: reminders of God at intervals, in a small window that slides out of a screen corner.

#include "command_line/command_line.h"
#include "controls/deferred_icon_style.h"
#include "controls/message_box.h"
#include "controls/png_pictures.h"
#include "controls/standard_words.h"
#include "core/data_folder.h"
#include "core/extra_settings.h"
#include "core/main_window/main_window.h"
#include "core/resources.h"
#include "core/single_instance.h"
#include "hijri/hijri_command.h"
#include "platform/termination_signals.h"
#include "platform/window_system.h"
#include "prayer/prayer_command.h"
#include "startup_heap.h"
#include "window_catalog.h"

#include <QApplication>
#include <cstdio>
#include <optional>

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
    QApplication::setLayoutDirection(Qt::RightToLeft);
    initCoreResources();
    StandardWords standardWords;
    QApplication::installTranslator(&standardWords);
    QApplication::setWindowIcon(programIcon());

    const DataFolder folder = DataFolder::locate(QCoreApplication::applicationDirPath());

    SingleInstance instance(folder.dataFolder());
    if (!instance.isFirst()) {
        MessageBoxes::show(nullptr, QMessageBox::Warning, QStringLiteral("خطأ"),
                           QStringLiteral("عذراً ... لا يمكنك تشغيل أكثر من نسخة من البرنامج"));
        return 0;
    }
    folder.removeStaleTemporaries();

    if (const QString notice = folder.fallbackNotice(); !notice.isEmpty())
        MessageBoxes::show(nullptr, QMessageBox::Information, QStringLiteral("مجلد الإعدادات"), notice);

    WindowCatalog catalog(folder);
    Form2 mainWindow(folder, catalog.popupFactory());
    catalog.attach(&mainWindow);
    TerminationSignals onTermination([&mainWindow] { mainWindow.Exit(); });

    mainWindow.startUp();
    trimHeapAfterStartUp();
    return app.exec();
}
