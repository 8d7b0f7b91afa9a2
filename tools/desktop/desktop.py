#!/usr/bin/env python3
"""A private desktop for the end-to-end tests, the benchmarks, the screenshots and the package check: Xvfb on a
display number the server picks itself, a notification area (trayer), on request a window manager (openbox), and
on request a private D-Bus session with the accessibility bus and a stand-in notification service. Each piece is
waited for on the condition that makes it usable (the server answers, the tray's selection has an owner, the
window manager names its check window, the bus name is owned), never for a fixed time, and everything ends with
the desktop, last started first ended (the pieces end with this process too, should it be killed).

As a module:
    with Desktop(window_manager=False, session_bus=False) as desktop:
        subprocess.run([...], env=desktop.env)
As a command (prints nothing of its own; exits with the command's code, 1 when the desktop can't start):
    tools/desktop/desktop.py [--window-manager] [--no-tray] [--session-bus] [--accessibility] -- COMMAND [ARG...]
The command finds the display in DISPLAY and QORVEL_DESKTOP."""
import argparse
import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xprobe import XServer  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SCREEN = (1280, 800)
STARTUP_SECONDS = 30
AT_SPI_BUS = "/usr/libexec/at-spi-bus-launcher"
SYSTEM_PYTHON = "/usr/bin/python3"
_PR_SET_PDEATHSIG = 1


class DesktopError(RuntimeError):
    pass


def _end_with_parent():
    """In the child before exec: the kernel ends it when the desktop's process goes, however that goes."""
    ctypes.CDLL(None, use_errno=True).prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)


def missing_tools(names):
    """The named programs not on PATH, for a caller's skip message."""
    return [name for name in names if not shutil.which(name)]


def python_with(*modules):
    """True when this Python imports the modules; otherwise runs the script again under the system's Python, which
    has the Debian bindings (python3-dbus, python3-pyatspi) that a Python of one's own (pyenv, a venv) may lack.
    False when neither has them."""
    if all(python_has(module) for module in modules):
        return True
    if os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON) and os.path.exists(SYSTEM_PYTHON):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, *sys.argv])
    return False


class Desktop:
    def __init__(self, tray=True, window_manager=False, session_bus=False, accessibility=False, screen=SCREEN):
        self.tray = tray
        self.wants_window_manager = window_manager
        self.session_bus = session_bus or accessibility
        self.accessibility = accessibility
        self.screen = screen
        self.env = None
        self.display = None
        self._started = []  # (name, process), ended last to first
        self._window_manager = None
        self._x = None
        self._saved_environ = {}

    # -- the pieces

    def _spawn(self, name, command, **kwargs):
        process = subprocess.Popen(command, env=kwargs.pop("env", self.env), stdin=subprocess.DEVNULL,
                                   stdout=kwargs.pop("stdout", subprocess.DEVNULL), stderr=subprocess.DEVNULL,
                                   preexec_fn=_end_with_parent, **kwargs)
        self._started.append((name, process))
        return process

    def _read_line(self, name, process, fd):
        """The first line a piece writes to `fd` once it is ready; fails when it ends or stays silent."""
        data = b""
        while not data.endswith(b"\n"):
            ready, _, _ = select.select([fd], [], [], STARTUP_SECONDS)
            chunk = os.read(fd, 4096) if ready else b""
            if not chunk:
                raise DesktopError(f"{name} did not start (exit code {process.poll()})")
            data += chunk
        return data.decode().strip()

    def _start_x_server(self):
        read_end, write_end = os.pipe()
        try:
            xvfb = self._spawn("Xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                        f"{self.screen[0]}x{self.screen[1]}x24", "-nolisten", "tcp"],
                               env=dict(os.environ), pass_fds=(write_end,))
            os.close(write_end)
            write_end = -1
            # Xvfb writes the number it took once it accepts connections.
            self.display = ":" + self._read_line("Xvfb", xvfb, read_end)
        finally:
            os.close(read_end)
            if write_end >= 0:
                os.close(write_end)
        self.env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb", QORVEL_DESKTOP=self.display)
        self.env.pop("WAYLAND_DISPLAY", None)
        self._x = XServer(self.display)

    def _wait_on_root(self, what, process, condition):
        def ready():
            if process.poll() is not None:
                raise DesktopError(f"{what} ended at its start (exit code {process.returncode})")
            return condition()
        if not self._x.wait_on_root(ready, STARTUP_SECONDS):
            raise DesktopError(f"{what} not ready within {STARTUP_SECONDS} s")

    def _start_tray(self):
        trayer = self._spawn("trayer", ["trayer", "--edge", "top", "--align", "right", "--widthtype", "request",
                                        "--height", "24"])
        self._wait_on_root("the notification area (trayer)", trayer,
                           lambda: self._x.selection_owner("_NET_SYSTEM_TRAY_S0"))

    def start_window_manager(self):
        """Starts openbox (it keeps _NET_ACTIVE_WINDOW and _NET_WM_STATE) and waits until the check window it names
        exists: the one a window manager that ran before left named went with it."""
        if self._window_manager:
            return self._window_manager
        openbox = self._spawn("openbox", ["openbox", "--sm-disable"])
        self._window_manager = openbox

        def check_window_exists():
            check = self._x.root_window_property("_NET_SUPPORTING_WM_CHECK")
            return check and self._x.window(check) is not None
        self._wait_on_root("the window manager (openbox)", openbox, check_window_exists)
        return openbox

    def stop_window_manager(self):
        if self._window_manager:
            self._end(self._window_manager)
            self._started = [(n, p) for n, p in self._started if p is not self._window_manager]
            self._window_manager = None

    def _start_session_bus(self):
        read_end, write_end = os.pipe()
        try:
            bus = self._spawn("dbus-daemon", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                              f"--print-address={write_end}"], pass_fds=(write_end,))
            os.close(write_end)
            write_end = -1
            # The daemon prints its address once it listens there.
            address = self._read_line("dbus-daemon", bus, read_end)
        finally:
            os.close(read_end)
            if write_end >= 0:
                os.close(write_end)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.env.pop("AT_SPI_BUS_ADDRESS", None)
        # This process's own clients of the bus (dbus-python, pyatspi) read the address from its environment.
        for key in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
            self._saved_environ[key] = os.environ.get(key)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)

    def wait_for_bus_name(self, name, process):
        """Waits until `name` has an owner on the private session bus (gdbus follows NameOwnerChanged)."""
        wait = subprocess.Popen(["gdbus", "wait", "--session", "--timeout", str(STARTUP_SECONDS), name],
                                env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        _, error = wait.communicate()
        if wait.returncode != 0 or process.poll() is not None:
            raise DesktopError(f"{name} not on the session bus ({error.decode().strip() or process.returncode})")

    def _start_accessibility_bus(self):
        launcher = self._spawn("at-spi-bus-launcher", [AT_SPI_BUS, "--launch-immediately"])
        self.wait_for_bus_name("org.a11y.Bus", launcher)

    def notification_service(self):
        """A fresh stand-in for the desktop's notification service on the private bus (notification_server.py),
        and the caller's handle on it; close() ends it."""
        if not self.session_bus:
            raise DesktopError("the notification service needs the desktop's session bus")
        return NotificationService(self)

    # -- the whole

    def __enter__(self):
        try:
            self._start_x_server()
            if self.tray:
                self._start_tray()
            if self.wants_window_manager:
                self.start_window_manager()
            if self.session_bus:
                self._start_session_bus()
            if self.accessibility:
                self._start_accessibility_bus()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    @staticmethod
    def _end(process):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def close(self):
        if self._x:
            self._x.close()
            self._x = None
        while self._started:
            _, process = self._started.pop()
            self._end(process)
        self._window_manager = None
        for key, value in self._saved_environ.items():
            if value is None:
                os.environ.pop(key, None)
            else:
                os.environ[key] = value
        self._saved_environ = {}


class NotificationService:
    """The stand-in notification service, and the test's handle on it (org.qorvel.TestNotifications)."""

    def __init__(self, desktop):
        import dbus
        python = sys.executable if python_has("dbus") else SYSTEM_PYTHON
        self.proc = subprocess.Popen([python, os.path.join(HERE, "notification_server.py")], env=desktop.env,
                                     stdout=subprocess.DEVNULL, preexec_fn=_end_with_parent)
        try:
            desktop.wait_for_bus_name("org.freedesktop.Notifications", self.proc)
        except DesktopError:
            self.close()
            raise
        obj = dbus.SessionBus().get_object("org.freedesktop.Notifications", "/org/freedesktop/Notifications")
        self.test = dbus.Interface(obj, "org.qorvel.TestNotifications")

    def received(self):
        return [(str(s), str(b), [str(a) for a in acts], int(t)) for s, b, acts, t in self.test.Received()]

    def close(self):
        self.proc.kill()
        self.proc.wait()


def python_has(module):
    try:
        __import__(module)
        return True
    except ImportError:
        return False


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--window-manager", action="store_true", help="openbox, for window frames and focus")
    parser.add_argument("--no-tray", action="store_true", help="no notification area")
    parser.add_argument("--session-bus", action="store_true", help="a private D-Bus session")
    parser.add_argument("--accessibility", action="store_true", help="the AT-SPI bus on a private D-Bus session")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no command given")
    # A signal to the desktop ends the command and then the desktop, as the end of the command does.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    try:
        with Desktop(tray=not args.no_tray, window_manager=args.window_manager, session_bus=args.session_bus,
                     accessibility=args.accessibility) as desktop:
            try:
                child = subprocess.Popen(command, env=desktop.env)
            except OSError as error:
                print(f"desktop: can't run {command[0]}: {error.strerror}", file=sys.stderr)
                return 127
            try:
                return child.wait()
            except KeyboardInterrupt:
                return child.wait()
            finally:
                if child.poll() is None:
                    child.terminate()
                    child.wait()
    except DesktopError as error:
        print(f"desktop: {error}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
