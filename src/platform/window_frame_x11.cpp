// X11: the frame hints are _MOTIF_WM_HINTS, which window managers from mwm to KWin, xfwm4, mutter and openbox
// read (openbox honours only its move and resize functions, and drops maximising for a window it can't
// resize). Qt writes the property when it creates the native window; this takes resizing and maximising out
// of it, on Qt's own xcb connection. _NET_WM_ALLOWED_ACTIONS is the window manager's to write, not ours.

#include "platform/window_frame.h"

#include <QGuiApplication>
#include <QWindow>
#include <array>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace {

// The property's five 32-bit fields and the bits used here.
enum : uint32_t { kHasFunctions = 1, kHasDecorations = 2 };
enum : uint32_t { kFunctionAll = 1, kFunctionResize = 2, kFunctionMaximise = 16 };
enum : uint32_t { kDecorationAll = 1, kDecorationResizeHandle = 4, kDecorationMaximise = 64 };
using MotifHints = std::array<uint32_t, 5>;  // flags, functions, decorations, input mode, status

// With its "all" bit set a set of bits names what is left out; otherwise what is offered.
uint32_t without(uint32_t set, uint32_t all, uint32_t unwanted)
{
    return (set & all) ? (set | unwanted) : (set & ~unwanted);
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

}  // namespace

namespace platform {

void offerNoResizing(QWindow* window)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window)
        return;
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t atom = internAtom(connection, "_MOTIF_WM_HINTS");
    if (atom == XCB_ATOM_NONE)
        return;

    MotifHints hints{};  // none yet: the window manager's own choice, all of it
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, atom, atom, 0, uint32_t(hints.size())), nullptr);
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= int(sizeof(hints)))
        std::memcpy(hints.data(), xcb_get_property_value(reply), sizeof(hints));
    std::free(reply);

    uint32_t& flags = hints[0];
    uint32_t& functions = hints[1];
    uint32_t& decorations = hints[2];
    if (!(flags & kHasFunctions))
        functions = kFunctionAll;
    if (!(flags & kHasDecorations))
        decorations = kDecorationAll;
    flags |= kHasFunctions | kHasDecorations;
    functions = without(functions, kFunctionAll, kFunctionResize | kFunctionMaximise);
    decorations = without(decorations, kDecorationAll, kDecorationResizeHandle | kDecorationMaximise);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom, atom, 32, uint32_t(hints.size()), hints.data());
    xcb_flush(connection);
}

}  // namespace platform
