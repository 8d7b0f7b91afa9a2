#!/usr/bin/env python3
"""End-to-end: reminders sent to the desktop's notification service, against a stand-in service
(notification_server.py) on a private D-Bus session (the test runs itself again under dbus-run-session).

- With the option chosen in extras.txt each reminder arrives as a notice: the title, the whole remembrance as its
  body, a copy action that puts the text on the clipboard; the popup window stays hidden; the next one follows.
- A notice the service refuses shows in the popup instead: no reminder is lost.
- While the service reports do-not-disturb ("Inhibited") no notice arrives; once it is turned off one follows at
  once, and one only. The same for GNOME's "show-banners" key (skipped without gsettings and its schema).

Usage: e2e_notifications.py BUILD_DIR. Exits 77 (skipped) when Xvfb, xdotool, xclip, trayer, dbus-run-session or
the Python D-Bus bindings are missing."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_program import QUIET_OFF, check, portable_copy, run_tests, wait_for  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ENTRIES = ["سبحان الله وبحمده سبحان الله العظيم", "لا إله إلا الله وحده لا شريك له"]
TITLE = "ذكر"
# Every second a reminder that stays three seconds (the shortest display time): the first falls due a second
# after the start.
BACKGROUND = '"1","MS Sans Serif","0","1","3",#TRUE#,#FALSE#'


def reexec_where_dbus_is():
    """The D-Bus and GLib bindings come with the system's Python; a Python of one's own may lack them."""
    try:
        import dbus  # noqa: F401
        from gi.repository import GLib  # noqa: F401
        return True
    except ImportError:
        system = "/usr/bin/python3"
        if os.path.realpath(sys.executable) != os.path.realpath(system) and os.path.exists(system):
            os.execv(system, [system, *sys.argv])
        return False


def have_tools():
    return (all(shutil.which(t) for t in ("Xvfb", "xdotool", "xclip", "trayer", "dbus-run-session"))
            and reexec_where_dbus_is())


class StandIn:
    """The stand-in notification service, and the test's handle on it."""

    def __init__(self):
        import dbus
        self.proc = subprocess.Popen([sys.executable, os.path.join(HERE, "notification_server.py")],
                                     stdout=subprocess.PIPE, text=True)
        check(self.proc.stdout.readline().strip() == "ready", "the stand-in notification service is on the bus")
        obj = dbus.SessionBus().get_object("org.freedesktop.Notifications", "/org/freedesktop/Notifications")
        self.test = dbus.Interface(obj, "org.qorvel.TestNotifications")

    def received(self):
        return [(str(s), str(b), [str(a) for a in acts], int(t)) for s, b, acts, t in self.test.Received()]

    def close(self):
        self.proc.kill()
        self.proc.wait()


def start_program(display, extras, env=None):
    app = portable_copy(build_dir(), BACKGROUND, group_entries=ENTRIES, extras=extras)
    proc = subprocess.Popen([os.path.join(app, "Qorvel")], env=env or display.env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    return app, proc


def stop_program(app, proc):
    proc.kill()
    proc.wait()
    shutil.rmtree(app, ignore_errors=True)


def build_dir():
    return os.path.abspath(sys.argv[1])


POPUP_W = 3495 // 15


def popup_shown(display, pid):
    """Whether the popup (a window of the program that bypasses the window manager, 233 px wide) is on screen."""
    for w in display.windows_of(pid):
        i = display.info(w)
        if i and i[0] and i[5] and abs(i[3] - POPUP_W) <= 2:
            return True
    return False


def read_clipboard(display):
    r = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=display.env, capture_output=True, timeout=5)
    return r.stdout.decode("utf-8", "replace")


def test_reminder_arrives_as_a_notice(display, build):
    server = StandIn()
    app, proc = start_program(display, QUIET_OFF + "desktop_notifications=1\n")
    try:
        first = wait_for(lambda: server.received(), 15)
        check(bool(first), "a reminder arrives at the notification service")
        summary, body, actions, timeout = first[0]
        check(summary == TITLE, f"its title is the remembrance's title ({summary!r})")
        check(body in ENTRIES, f"its body is one whole remembrance ({body!r})")
        check(actions[0::2] == ["copy"] and len(actions) == 2 and actions[1], f"it offers a copy action ({actions})")
        check(timeout == 3000, f"it stays the display time ({timeout} ms)")
        check(not popup_shown(display, proc.pid), "the popup window stays hidden")
        # The copy action as the desktop reports it; the clipboard is emptied first, so the text is the program's.
        subprocess.run(["xclip", "-selection", "clipboard"], input=b"-", env=display.env, timeout=5)
        # xclip's forked owner takes the selection a moment later: the action waits for it, or it could come after.
        check(bool(wait_for(lambda: read_clipboard(display) == "-", 5)), "the clipboard was emptied first")
        server.test.Invoke(len(first), "copy")
        copied = wait_for(lambda: read_clipboard(display) in ENTRIES and read_clipboard(display), 5)
        check(copied == body, "the copy action puts the notice's remembrance on the clipboard")
        later = wait_for(lambda: len(server.received()) >= 3 and server.received(), 20)
        check(bool(later), "the next reminders follow as notices")
        check(all(b in ENTRIES for _, b, _, _ in later), "each with a whole remembrance")
        check(not popup_shown(display, proc.pid), "the popup window never showed")
    finally:
        stop_program(app, proc)
        server.close()


def test_refused_notice_shows_the_popup(display, build):
    server = StandIn()
    server.test.SetRefusing(True)
    app, proc = start_program(display, QUIET_OFF + "desktop_notifications=1\n")
    try:
        check(bool(wait_for(lambda: popup_shown(display, proc.pid), 15)),
              "a reminder the service refuses shows in the popup instead")
        check(server.received() == [], "the service kept none")
    finally:
        stop_program(app, proc)
        server.close()


def test_do_not_disturb_holds_reminders(display, build):
    server = StandIn()
    server.test.SetInhibited(True)
    app, proc = start_program(display, QUIET_OFF + "desktop_notifications=1\n")
    try:
        time.sleep(8)  # several reminders fall due meanwhile
        check(proc.poll() is None, "the program runs")
        check(server.received() == [], "no reminder arrives while do-not-disturb is on")
        check(not popup_shown(display, proc.pid), "nor does the popup show in its place")
        server.test.SetInhibited(False)
        arrived = wait_for(lambda: server.received(), 5)
        check(bool(arrived), "a reminder follows once do-not-disturb is off")
        time.sleep(0.5)
        check(len(server.received()) == 1, "one only: the held reminders add up to one")
        server.test.SetInhibited(True)
        time.sleep(1)
        before = len(server.received())
        time.sleep(6)
        check(len(server.received()) == before, "turned on again, it holds the reminders again")
    finally:
        stop_program(app, proc)
        server.close()


def test_gnome_switch_holds_reminders(display, build):
    """GNOME's switch is a settings key: a private key file stands in for the desktop's settings database."""
    if not shutil.which("gsettings") or subprocess.run(["gsettings", "list-keys", "org.gnome.desktop.notifications"],
                                                       capture_output=True).returncode != 0:
        print("skipped: gsettings or the GNOME notifications schema missing")
        return
    config = tempfile.mkdtemp(prefix="qorvel-gsettings-")
    env = dict(display.env, GSETTINGS_BACKEND="keyfile", XDG_CONFIG_HOME=config)

    def banners(on):
        subprocess.run(["gsettings", "set", "org.gnome.desktop.notifications", "show-banners", on], env=env,
                       check=True)
    server = StandIn()
    banners("false")
    app, proc = start_program(display, QUIET_OFF + "desktop_notifications=1\n", env)
    try:
        time.sleep(8)
        check(proc.poll() is None, "the program runs")
        check(server.received() == [] and not popup_shown(display, proc.pid),
              "no reminder, notice or popup, while GNOME shows no banners")
        banners("true")
        check(bool(wait_for(lambda: server.received(), 5)), "a reminder follows once the banners are back")
        time.sleep(0.5)
        check(len(server.received()) == 1, "one only")
    finally:
        stop_program(app, proc)
        server.close()
        shutil.rmtree(config, ignore_errors=True)


def main():
    if os.environ.get("QORVEL_E2E_PRIVATE_BUS") != "1" and have_tools():
        env = dict(os.environ, QORVEL_E2E_PRIVATE_BUS="1")
        return subprocess.run(["dbus-run-session", "--", sys.executable, *sys.argv], env=env).returncode
    return run_tests((test_reminder_arrives_as_a_notice, test_refused_notice_shows_the_popup,
                      test_do_not_disturb_holds_reminders,
                      test_gnome_switch_holds_reminders), __doc__, have_tools(),
                     "Xvfb, xdotool, xclip, trayer, dbus-run-session or the Python D-Bus bindings")


if __name__ == "__main__":
    sys.exit(main())
