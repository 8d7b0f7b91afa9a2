/*
 * Tells whether the desktop's do-not-disturb is on, signals when it goes off, and wraps another
 * DesktopProbe so that its full-screen wait also waits for that switch. DoNotDisturb counts the
 * switch as on when the GNOME show-banners setting reads false or the notification service reports
 * Inhibited over D-Bus; each question waits at most kAskMs. While watching, a PropertiesChanged
 * signal or a line from a gsettings monitor process only prompts lookAgain to ask both sources
 * again. DoNotDisturbProbe emits fullScreenEnded once the inner probe and the switch have both
 * ended.
 */
#include "platform/do_not_disturb.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QStandardPaths>

namespace {

const QString kSchema = QStringLiteral("org.gnome.desktop.notifications");
const QString kBannersKey = QStringLiteral("show-banners");
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
constexpr int kAskMs = 1000;  // a desktop that doesn't answer within this holds nothing back

QString gsettingsTool()
{
    return QStandardPaths::findExecutable(QStringLiteral("gsettings"));
}

}  // namespace

DoNotDisturb::DoNotDisturb(QObject* parent) : QObject(parent) {}

DoNotDisturb::~DoNotDisturb()
{
    stopWatching();
}

bool DoNotDisturb::on()
{
    return bannersHidden() || serviceInhibited();
}

// Runs gsettings get synchronously; a missing tool, a timeout, a crash or a non-zero exit all
// count as banners shown.
bool DoNotDisturb::bannersHidden()
{
    const QString tool = gsettingsTool();
    if (tool.isEmpty())
        return false;
    QProcess ask;
    ask.start(tool, {QStringLiteral("get"), kSchema, kBannersKey});
    // Without the schema (another desktop) gsettings fails, and nothing is held.
    if (!ask.waitForFinished(kAskMs) || ask.exitStatus() != QProcess::NormalExit || ask.exitCode() != 0) {
        // A process still running after the timeout is killed and given another kAskMs to finish.
        ask.kill();
        ask.waitForFinished(kAskMs);
        return false;
    }
    // Banners are hidden only when the trimmed output is exactly false.
    return ask.readAllStandardOutput().trimmed() == "false";
}

bool DoNotDisturb::serviceInhibited()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage get = QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("Get"));
    get << kService << QStringLiteral("Inhibited");
    get.setAutoStartService(false);  // no service started only to be asked
    // Blocks for at most kAskMs; an error reply, an absent service or a reply without arguments
    // counts as not inhibited.
    const QDBusMessage reply = bus.call(get, QDBus::Block, kAskMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    // Get answers with the property wrapped in a D-Bus variant, so it is unwrapped before the
    // conversion to bool.
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

void DoNotDisturb::watchEnd()
{
    // Repeated calls while watching add no second D-Bus connection or monitor process; only the
    // queued lookAgain below runs again.
    if (!watching_) {
        watching_ = true;
        QDBusConnection::sessionBus().connect(kService, kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                                              SLOT(lookAgain()));
        if (const QString tool = gsettingsTool(); !tool.isEmpty()) {
            monitor_ = new QProcess(this);
            monitor_->setStandardErrorFile(QProcess::nullDevice());
            connect(monitor_, &QProcess::readyReadStandardOutput, this, [this] {
                // The monitor's output is read and discarded: its content is not parsed, and a
                // change only triggers a fresh ask of both sources.
                monitor_->readAllStandardOutput();
                lookAgain();
            });
            monitor_->start(tool, {QStringLiteral("monitor"), kSchema, kBannersKey});
        }
    }
    // The switch may have been turned off between the question and now.
    QMetaObject::invokeMethod(this, &DoNotDisturb::lookAgain, Qt::QueuedConnection);
}

void DoNotDisturb::stopWatching()
{
    if (!watching_)
        return;
    watching_ = false;
    QDBusConnection::sessionBus().disconnect(kService, kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                                             SLOT(lookAgain()));
    if (monitor_) {
        // The monitor is disconnected before it is killed, so its last output cannot call
        // lookAgain after watching has stopped.
        monitor_->disconnect(this);
        monitor_->kill();
        monitor_->waitForFinished(kAskMs);
        delete monitor_;
        monitor_ = nullptr;
    }
}

void DoNotDisturb::lookAgain()
{
    // Watching ends only when both sources read off; while either is on, the next change signal
    // asks again.
    if (!watching_ || on())
        return;
    // Watching stops before ended is emitted, so ended fires once per watch and a handler may call
    // watchEnd again to start afresh.
    stopWatching();
    emit ended();
}

DoNotDisturbProbe::DoNotDisturbProbe(std::unique_ptr<DesktopProbe> inner, QObject* parent)
    : DesktopProbe(parent), inner_(std::move(inner))
{
    // Each source's end is routed to oneEnded with its own flag.
    connect(inner_.get(), &DesktopProbe::fullScreenEnded, this, [this] { oneEnded(innerEnded_); });
    connect(&switch_, &DoNotDisturb::ended, this, [this] { oneEnded(switchEnded_); });
}

DoNotDisturbProbe::~DoNotDisturbProbe() = default;

bool DoNotDisturbProbe::activeWindowFullScreen()
{
    return inner_->activeWindowFullScreen();
}

void DoNotDisturbProbe::watchFullScreenEnd()
{
    innerEnded_ = false;
    inner_->watchFullScreenEnd();
    // A switch already off counts as ended at once and is not watched. For example, with a film
    // full screen and the switch off, the inner probe's signal alone completes the wait.
    switchEnded_ = !switch_.on();
    if (!switchEnded_)
        switch_.watchEnd();
}

void DoNotDisturbProbe::stopWatching()
{
    inner_->stopWatching();
    switch_.stopWatching();
    // Both flags set to true make oneEnded ignore any late signal from either source.
    innerEnded_ = switchEnded_ = true;
}

void DoNotDisturbProbe::oneEnded(bool& which)
{
    // The flag is taken by reference; a second end from the same source changes nothing.
    if (which)
        return;
    which = true;
    // The hold ends when the full screen and the switch have both ended; the gate then asks both once more.
    if (innerEnded_ && switchEnded_)
        emit fullScreenEnded();
}
