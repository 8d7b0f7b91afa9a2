// The smallest Qt 6 program that does what Qorvel's idle start does: a tray icon or a window, a 1 s and a
// 400 ms timer. bench/lean_start.py runs it beside Qorvel and prints the ratios.
//
// Usage: qorvel_tray_floor [--tray]   (with --tray a tray icon and no window, as Qorvel waits in the tray;
// without, the window alone, as Qorvel shows it when stopped)

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const bool inTray = app.arguments().contains(QStringLiteral("--tray"));

    QPixmap iconPixmap(32, 32);
    iconPixmap.fill(Qt::darkGreen);
    QSystemTrayIcon tray{QIcon(iconPixmap)};
    tray.setToolTip(QStringLiteral("floor"));
    if (inTray)
        tray.show();

    QLabel window(QStringLiteral("floor"));
    window.resize(300, 300);
    if (!inTray)
        window.show();

    QTimer second;
    QObject::connect(&second, &QTimer::timeout, [] {});
    second.start(1000);
    QTimer blink;
    QObject::connect(&blink, &QTimer::timeout, [&window] { window.update(); });
    blink.start(400);
    return app.exec();
}
