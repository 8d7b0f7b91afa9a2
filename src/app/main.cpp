// Qorvel: reminders of God at intervals, in a small window that slides out of a screen corner.

#include "controls/deferred_icon_style.h"
#include "controls/message_box.h"
#include "controls/png_pictures.h"
#include "controls/standard_words.h"
#include "core/data_folder.h"
#include "core/main_window/main_window.h"
#include "core/resources.h"
#include "core/single_instance.h"
#include "platform/termination_signals.h"
#include "platform/window_system.h"
#include "prayer/prayer_command.h"
#include "startup_heap.h"
#include "window_catalog.h"

#include <QApplication>
#include <cstdio>

namespace {

// Every window (the tray's own included) hands the window manager each size, converted, twice as it is
// created; the 256-pixel picture alone was three quarters of that work. Larger icons come from the icon theme,
// where the installed program puts every size.
QIcon programIcon()
{
    return pngIcon(QStringLiteral(":/icons/qorvel-%1.png"), {16, 24, 32, 48, 64, 128});
}

// `--prayer-times` and `--help` are answered on the terminal, before anything needs a display or the data folder.
int runCommandLineIfAsked(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!prayer::isCommandLineRequest(arguments))
        return -1;
    // Only to know where the program lies; no display is asked for.
    const QCoreApplication core(argc, argv);
    const QString dataFolder = DataFolder::existingDataFolder(QCoreApplication::applicationDirPath());
    const prayer::CommandResult result =
        prayer::runCommandLine(arguments, prayer::CommandEnvironment::current(dataFolder));
    std::fputs(result.output.toLocal8Bit().constData(), stdout);
    std::fputs(result.errors.toLocal8Bit().constData(), stderr);
    return result.exitCode;
}

}  // namespace

int main(int argc, char** argv)
{
    if (const int exitCode = runCommandLineIfAsked(argc, argv); exitCode >= 0)
        return exitCode;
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
