// X11: the EWMH properties are read on Qt's own xcb connection, the idle time and the screen saver's state
// come from the MIT-SCREEN-SAVER extension (libXss, loaded at the first question: a start into the notification
// area asks none, and its libraries would only lengthen the start). While a reminder waits, the end of the full screen
// is learnt from events: PropertyNotify of the root window's _NET_ACTIVE_WINDOW and of the active window's
// _NET_WM_STATE, and the active window's own UnmapNotify and DestroyNotify. A window manager need not name
// another active window when the full-screen one is destroyed (openbox keeps naming the dead one), and no
// property of a destroyed window changes any more. Should a desktop still leave some end untold, a single
// timer looks again once a minute, and only while a reminder waits. Other platforms of Qt (offscreen,
// Wayland) get the quiet probe.

#include "platform/desktop_probe.h"
#include "platform/quiet_desktop_probe.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <QLibrary>
#include <QTimer>
#include <cstdlib>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>
#include <xcb/xcb.h>

namespace {

// The three calls of libXss the probe makes, resolved when first needed.
class ScreenSaverLibrary {
public:
    bool load()
    {
        if (tried_)
            return queryExtension && allocInfo && queryInfo;
        tried_ = true;
        QLibrary library(QStringLiteral("Xss"), 1);
        queryExtension = reinterpret_cast<decltype(queryExtension)>(library.resolve("XScreenSaverQueryExtension"));
        allocInfo = reinterpret_cast<decltype(allocInfo)>(library.resolve("XScreenSaverAllocInfo"));
        queryInfo = reinterpret_cast<decltype(queryInfo)>(library.resolve("XScreenSaverQueryInfo"));
        return queryExtension && allocInfo && queryInfo;  // the library stays loaded: QLibrary does not unload
    }

    decltype(&XScreenSaverQueryExtension) queryExtension = nullptr;
    decltype(&XScreenSaverAllocInfo) allocInfo = nullptr;
    decltype(&XScreenSaverQueryInfo) queryInfo = nullptr;

private:
    bool tried_ = false;
};

constexpr int kLookAgainMs = 60 * 1000;
// Of the active window: its state, and its going away.
constexpr uint32_t kFollowedEvents = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;

class X11DesktopProbe : public DesktopProbe, public QAbstractNativeEventFilter {
public:
    X11DesktopProbe(xcb_connection_t* connection, Display* display, QObject* parent)
        : DesktopProbe(parent), connection_(connection), display_(display)
    {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        lookAgainLater_.setSingleShot(true);
        lookAgainLater_.setInterval(kLookAgainMs);
        connect(&lookAgainLater_, &QTimer::timeout, this, [this] { lookAgain(); });
    }

    ~X11DesktopProbe() override
    {
        stopWatching();
        if (saverInfo_)
            XFree(saverInfo_);
        if (ownDisplay_)
            XCloseDisplay(ownDisplay_);
    }

    bool activeWindowFullScreen() override { return isFullScreen(activeWindow()); }

    std::optional<qint64> idleMilliseconds() override
    {
        const XScreenSaverInfo* info = querySaver();
        if (!info)
            return std::nullopt;
        return qint64(info->idle);
    }

    bool screenLocked() override
    {
        // The screen saver's state stands for the lock: lockers start it, and a blanked screen is as unseen.
        const XScreenSaverInfo* info = querySaver();
        return info && info->state == ScreenSaverOn;
    }

    void watchFullScreenEnd() override
    {
        if (!watching_) {
            watching_ = true;
            qGuiApp->installNativeEventFilter(this);
            rootMask_ = listen(root_, XCB_EVENT_MASK_PROPERTY_CHANGE);
        }
        // The full screen may have ended between the question and now.
        QMetaObject::invokeMethod(
            this, [this] { lookAgain(); }, Qt::QueuedConnection);
    }

    void stopWatching() override
    {
        if (!watching_)
            return;
        watching_ = false;
        lookAgainLater_.stop();
        qGuiApp->removeNativeEventFilter(this);
        unfollow();
        if (rootMask_)
            restoreMask(root_, *rootMask_, XCB_EVENT_MASK_PROPERTY_CHANGE);
        rootMask_.reset();
        xcb_flush(connection_);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (!watching_ || eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (concernsTheFullScreen(event))
            QMetaObject::invokeMethod(
                this, [this] { lookAgain(); }, Qt::QueuedConnection);
        return false;  // Qt sees every event as before
    }

private:
    // The active window named anew, the active window's state changed, or the active window went away.
    bool concernsTheFullScreen(const xcb_generic_event_t* event)
    {
        switch (event->response_type & ~0x80) {
            case XCB_PROPERTY_NOTIFY: {
                const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                return (change->window == root_ && change->atom == atom("_NET_ACTIVE_WINDOW")) ||
                       (change->window == followed_ && change->atom == atom("_NET_WM_STATE"));
            }
            case XCB_UNMAP_NOTIFY:
                return reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window == followed_;
            case XCB_DESTROY_NOTIFY:
                return reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == followed_;
            default:
                return false;
        }
    }

    void lookAgain()
    {
        if (!watching_)
            return;
        const xcb_window_t active = activeWindow();
        if (active != followed_) {
            unfollow();
            follow(active);
        }
        if (isFullScreen(active)) {
            lookAgainLater_.start();
            return;
        }
        stopWatching();
        emit fullScreenEnded();
    }

    xcb_atom_t atom(const char* name)
    {
        auto& cached = atoms_[QByteArray(name)];
        if (cached)
            return cached;
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, uint16_t(qstrlen(name)), name), nullptr);
        if (reply) {
            cached = reply->atom;
            std::free(reply);
        }
        return cached;
    }

    // The property's reply, or null when the window is gone or has no such property.
    xcb_get_property_reply_t* property(xcb_window_t window, const char* name, xcb_atom_t type, uint32_t longs)
    {
        xcb_generic_error_t* error = nullptr;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, atom(name), type, 0, longs), &error);
        std::free(error);
        return reply;
    }

    xcb_window_t activeWindow()
    {
        xcb_get_property_reply_t* reply = property(root_, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, 1);
        xcb_window_t window = XCB_WINDOW_NONE;
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
            window = *static_cast<xcb_window_t*>(xcb_get_property_value(reply));
        std::free(reply);
        return window;
    }

    // Shown, and in the full-screen state. A window that was unmapped (minimised, withdrawn, on another
    // desktop) or destroyed covers nothing, whatever its state still says.
    bool isFullScreen(xcb_window_t window)
    {
        if (window == XCB_WINDOW_NONE || !isViewable(window))
            return false;
        xcb_get_property_reply_t* reply = property(window, "_NET_WM_STATE", XCB_ATOM_ATOM, 64);
        bool full = false;
        if (reply && reply->format == 32) {
            const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            const int n = xcb_get_property_value_length(reply) / 4;
            const xcb_atom_t fullScreen = atom("_NET_WM_STATE_FULLSCREEN");
            for (int i = 0; i < n && !full; ++i)
                full = states[i] == fullScreen;
        }
        std::free(reply);
        return full;
    }

    bool isViewable(xcb_window_t window)
    {
        xcb_get_window_attributes_reply_t* attributes = windowAttributes(window);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        return viewable;
    }

    // Null when the window is gone.
    xcb_get_window_attributes_reply_t* windowAttributes(xcb_window_t window)
    {
        xcb_generic_error_t* error = nullptr;
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), &error);
        std::free(error);
        return attributes;
    }

    // Adds `events` to what this client hears of the window; the mask it had before, or nothing when the
    // window is gone.
    std::optional<uint32_t> listen(xcb_window_t window, uint32_t events)
    {
        xcb_get_window_attributes_reply_t* attributes = windowAttributes(window);
        if (!attributes)
            return std::nullopt;
        const uint32_t before = attributes->your_event_mask;
        std::free(attributes);
        if ((before & events) != events) {
            const uint32_t mask = before | events;
            std::free(xcb_request_check(
                connection_, xcb_change_window_attributes_checked(connection_, window, XCB_CW_EVENT_MASK, &mask)));
        }
        return before;
    }

    void restoreMask(xcb_window_t window, uint32_t before, uint32_t events)
    {
        if ((before & events) == events)
            return;  // it was never changed
        std::free(xcb_request_check(
            connection_, xcb_change_window_attributes_checked(connection_, window, XCB_CW_EVENT_MASK, &before)));
    }

    void follow(xcb_window_t window)
    {
        followed_ = window;
        followedMask_ = window == XCB_WINDOW_NONE ? std::nullopt : listen(window, kFollowedEvents);
    }

    void unfollow()
    {
        if (followed_ != XCB_WINDOW_NONE && followedMask_)
            restoreMask(followed_, *followedMask_, kFollowedEvents);
        followed_ = XCB_WINDOW_NONE;
        followedMask_.reset();
    }

    const XScreenSaverInfo* querySaver()
    {
        Display* display = display_;
        if (!display) {
            // Qt runs without Xlib here: a connection of our own, opened at the first question.
            if (!ownDisplay_)
                ownDisplay_ = XOpenDisplay(nullptr);
            display = ownDisplay_;
        }
        if (!display || !saver_.load())
            return nullptr;
        int eventBase = 0;
        int errorBase = 0;
        if (!saver_.queryExtension(display, &eventBase, &errorBase))
            return nullptr;
        if (!saverInfo_)
            saverInfo_ = saver_.allocInfo();
        if (!saverInfo_ || !saver_.queryInfo(display, DefaultRootWindow(display), saverInfo_))
            return nullptr;
        return saverInfo_;
    }

    xcb_connection_t* connection_;
    Display* display_;
    Display* ownDisplay_ = nullptr;
    ScreenSaverLibrary saver_;
    XScreenSaverInfo* saverInfo_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_window_t followed_ = XCB_WINDOW_NONE;
    std::optional<uint32_t> followedMask_;
    std::optional<uint32_t> rootMask_;
    bool watching_ = false;
    QTimer lookAgainLater_;  // runs only while watching
    QHash<QByteArray, xcb_atom_t> atoms_;
};

}  // namespace

std::unique_ptr<DesktopProbe> makeDesktopProbe(QObject* parent)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 && x11->connection())
        return std::make_unique<X11DesktopProbe>(x11->connection(), x11->display(), parent);
    return std::make_unique<QuietDesktopProbe>(parent);
}
