"""A direct line to the X server through libX11 (ctypes, no other package): window attributes in a fraction
of a millisecond, for timing a reminder to the millisecond, the screen's real pixels, for checking what
the user sees (never a fresh rendering of the widget), and waits on the root window's events for the desktop's
own pieces (a selection owner, a root property) to appear."""
import ctypes
import ctypes.util
import select
import time

_x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
_ZPIXMAP = 2
_IS_VIEWABLE = 2


class _WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class _Image(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(_WindowAttributes)]
_x11.XGetImage.restype = ctypes.POINTER(_Image)
_x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                           ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
_x11.XDestroyImage.argtypes = [ctypes.POINTER(_Image)]
_x11.XSetErrorHandler.argtypes = [ctypes.c_void_p]
_x11.XInternAtom.restype = ctypes.c_ulong
_x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_x11.XGetSelectionOwner.restype = ctypes.c_ulong
_x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_x11.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                    ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                    ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
_x11.XFree.argtypes = [ctypes.c_void_p]
_x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
_x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
_x11.XPending.argtypes = [ctypes.c_void_p]
_x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
_x11.XFlush.argtypes = [ctypes.c_void_p]
_STRUCTURE_NOTIFY_MASK = 1 << 17
_SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
_PROPERTY_CHANGE_MASK = 1 << 22
_XA_WINDOW = 33

# A window that goes away between two questions must not end the test: X errors are ignored.
_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
_x11.XSetErrorHandler(ctypes.cast(_ERROR_HANDLER, ctypes.c_void_p))


class Screenshot:
    """Pixels of a rectangle of the screen, as (r, g, b) by (x, y) relative to its top-left corner."""

    def __init__(self, width, height, rows):
        self.width, self.height, self._rows = width, height, rows

    def pixel(self, x, y):
        row = self._rows[y]
        return row[4 * x + 2], row[4 * x + 1], row[4 * x]

    def count(self, rect, match):
        x0, y0, x1, y1 = rect
        return sum(1 for y in range(max(y0, 0), min(y1, self.height)) for x in range(max(x0, 0), min(x1, self.width))
                   if match(self.pixel(x, y)))


class XServer:
    def __init__(self, display_name):
        self._dpy = _x11.XOpenDisplay(display_name.encode())
        if not self._dpy:
            raise RuntimeError(f"cannot open display {display_name}")
        self.root = _x11.XDefaultRootWindow(self._dpy)

    def close(self):
        _x11.XCloseDisplay(self._dpy)

    def selection_owner(self, name):
        """The window that owns the selection (a tray host owns _NET_SYSTEM_TRAY_S0), or 0."""
        return _x11.XGetSelectionOwner(self._dpy, _x11.XInternAtom(self._dpy, name.encode(), 0))

    def root_window_property(self, name):
        """The first window named by a root property of type WINDOW (a window manager's
        _NET_SUPPORTING_WM_CHECK), or 0 when the property is not there."""
        actual_type, actual_format = ctypes.c_ulong(), ctypes.c_int()
        count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        atom = _x11.XInternAtom(self._dpy, name.encode(), 0)
        if _x11.XGetWindowProperty(self._dpy, self.root, atom, 0, 1, 0, _XA_WINDOW, ctypes.byref(actual_type),
                                   ctypes.byref(actual_format), ctypes.byref(count), ctypes.byref(after),
                                   ctypes.byref(data)) != 0:
            return 0
        try:
            if actual_type.value != _XA_WINDOW or count.value < 1 or not data.value:
                return 0
            return ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0]
        finally:
            if data.value:
                _x11.XFree(data)

    def wait_on_root(self, condition, timeout):
        """The condition's first true value, asked again at each change of the root window (a property, a
        selection owner's announcement, a window mapped); None when the time ran out first."""
        mask = _STRUCTURE_NOTIFY_MASK | _SUBSTRUCTURE_NOTIFY_MASK | _PROPERTY_CHANGE_MASK
        _x11.XSelectInput(self._dpy, self.root, mask)
        _x11.XFlush(self._dpy)
        event = ctypes.create_string_buffer(192)  # an XEvent: a union of 24 longs
        end = time.monotonic() + timeout
        try:
            while True:
                value = condition()
                if value:
                    return value
                while _x11.XPending(self._dpy):
                    _x11.XNextEvent(self._dpy, event)
                left = end - time.monotonic()
                if left <= 0:
                    return None
                select.select([_x11.XConnectionNumber(self._dpy)], [], [], left)
                while _x11.XPending(self._dpy):
                    _x11.XNextEvent(self._dpy, event)
        finally:
            _x11.XSelectInput(self._dpy, self.root, 0)
            _x11.XFlush(self._dpy)

    def window(self, wid):
        """(viewable, x, y, width, height, override_redirect), or None when the window is gone."""
        a = _WindowAttributes()
        if not _x11.XGetWindowAttributes(self._dpy, wid, ctypes.byref(a)):
            return None
        return (a.map_state == _IS_VIEWABLE, a.x, a.y, a.width, a.height, bool(a.override_redirect))

    def grab(self, x, y, width, height):
        """What the screen shows in that rectangle, cut to the screen (24-bit true colour screens only)."""
        screen = self.window(self.root)
        x0, y0 = max(x, 0), max(y, 0)
        width, height = min(x + width, screen[3]) - x0, min(y + height, screen[4]) - y0
        x, y = x0, y0
        image = _x11.XGetImage(self._dpy, self.root, x, y, width, height, 0xFFFFFFFF, _ZPIXMAP)
        if not image:
            raise RuntimeError(f"XGetImage failed for {width}x{height}+{x}+{y}")
        try:
            im = image.contents
            if im.bits_per_pixel != 32:
                raise RuntimeError(f"unexpected screen format: {im.bits_per_pixel} bits per pixel")
            stride = im.bytes_per_line
            data = ctypes.string_at(im.data, stride * im.height)
            rows = [data[r * stride:(r + 1) * stride] for r in range(im.height)]
            return Screenshot(im.width, im.height, rows)
        finally:
            _x11.XDestroyImage(image)
