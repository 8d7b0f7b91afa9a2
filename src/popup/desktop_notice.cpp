/*
 * Sends reminders to org.freedesktop.Notifications over the session bus with blocking calls, and
 * listens for its ActionInvoked and NotificationClosed signals from the first show on. id_ names
 * the notice on screen, which the next show replaces and withdraw closes; texts_ keeps the text of
 * up to kKeptTexts recent notices, so a copy action, even on an old notice, hands its text back
 * through copyChosen.
 */
#include "popup/desktop_notice.h"

#include "controls/interface_texts.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kCopyAction = QStringLiteral("copy");
// Each blocking call waits at most two seconds for the service.
constexpr int kCallMs = 2000;
constexpr int kKeptTexts = 32;

QDBusMessage call(const QString& method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, kCallMs);
}

// Services that read markup in the body would take a "<" or "&" of the text for markup.
bool bodyReadsMarkup()
{
    // Asked again at every show; a failed or empty reply counts as plain text.
    const QDBusMessage reply = call(QStringLiteral("GetCapabilities"), {});
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().constFirst().toStringList().contains(QStringLiteral("body-markup"));
}

}  // namespace

DesktopNotice::DesktopNotice(QObject* parent) : QObject(parent) {}

DesktopNotice::~DesktopNotice()
{
    withdraw();
}

bool DesktopNotice::available()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QDBusReply<bool> registered = bus.interface()->isServiceRegistered(kService);
    if (registered.isValid() && registered.value())
        return true;
    // A service started on demand (notification-daemon, dunst) is listed among the activatable names.
    const QDBusReply<QStringList> activatable = bus.interface()->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(kService);
}

bool DesktopNotice::show(const QString& text, int seconds)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    if (!listening_) {
        listening_ = true;
        bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                    SLOT(actionInvoked(uint, QString)));
        bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this, SLOT(closed(uint, uint)));
    }
    const QString body = bodyReadsMarkup() ? text.toHtmlEscaped() : text;
    const QVariantMap hints{{QStringLiteral("category"), QStringLiteral("im.received")},
                            {QStringLiteral("desktop-entry"), QStringLiteral("qorvel")}};
    // Passing id_ as the id to replace makes the service replace the notice still on screen, and 0
    // asks for a new one. The timeout is in milliseconds and at least one second, so a `seconds`
    // of 0 or less still gives 1000.
    const QDBusMessage reply =
        call(QStringLiteral("Notify"),
             {QStringLiteral("Qorvel"), id_, QString(), interfacetexts::notificationTitle(), body,
              QStringList{kCopyAction, interfacetexts::notificationCopy()}, hints, qMax(1, seconds) * 1000});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    id_ = reply.arguments().constFirst().toUInt();
    if (texts_.size() >= kKeptTexts)
        texts_.erase(texts_.begin());  // any old one: the list is only a courtesy to the desktop's history
    texts_.insert(id_, text);
    // An id of 0 counts as refused, though its text is still kept under 0.
    return id_ != 0;
}

void DesktopNotice::withdraw()
{
    // Nothing shown, or finish() already let it go: nothing to close.
    if (!id_)
        return;
    const uint id = id_;
    // Cleared before the call, so the NotificationClosed that follows finds no current notice to
    // clear.
    id_ = 0;
    QDBusMessage message =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
    message << id;
    QDBusConnection::sessionBus().send(message);  // nothing waits for the answer
}

void DesktopNotice::actionInvoked(uint id, const QString& action)
{
    // Only the copy action of a notice whose text is still kept answers.
    if (const auto text = texts_.constFind(id); text != texts_.cend() && action == kCopyAction)
        emit copyChosen(*text);
}

void DesktopNotice::closed(uint id, uint reason)
{
    // The reason code the notification specification gives a notice closed through
    // CloseNotification.
    constexpr uint kClosedByCall = 3;
    // Whatever closed the current notice, the next show starts a new one.
    if (id == id_)
        id_ = 0;
    // Expired or dismissed notices may still be in the desktop's list; one taken off by the program is not.
    if (reason == kClosedByCall)
        texts_.remove(id);
}
