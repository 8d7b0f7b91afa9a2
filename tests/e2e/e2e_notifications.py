#!/usr/bin/env python3
"""End-to-end: reminders sent to the desktop's notification service, against a stand-in service
(tools/desktop/notification_server.py) on the private D-Bus session of the test's desktop (tools/desktop).

- With the option chosen in extras.txt each reminder arrives as a notice: the title, the whole remembrance as its
  body, a copy action that puts the text on the clipboard; the popup window stays hidden; the next one follows.
- A notice the service refuses shows in the popup instead: no reminder is lost.
- While the service reports do-not-disturb ("Inhibited") no notice arrives; once it is turned off one follows at
  once, and one only. The same for GNOME's "show-banners" key (skipped without gsettings and its schema).

Usage: e2e_notifications.py BUILD_DIR. Exits 77 (skipped) when Xvfb, xdotool, xclip, trayer, dbus-daemon, gdbus
or the Python D-Bus bindings are missing."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_program import QUIET_OFF, check, portable_copy, run_tests, wait_for  # noqa: E402
from desktop import missing_tools, python_with  # noqa: E402

ENTRIES = ["سبحان الله وبحمده سبحان الله العظيم", "لا إله إلا الله وحده لا شريك له"]
TITLE = "ذكر"
# Every second a reminder that stays three seconds (the shortest display time): the first falls due a second
# after the start.
BACKGROUND = '"1","MS Sans Serif","0","1","3",#TRUE#,#FALSE#'


def have_tools():
    return (not missing_tools(("Xvfb", "xdotool", "xclip", "trayer", "dbus-daemon", "gdbus"))
            and python_with("dbus", "gi.repository.GLib"))


def stand_in(display):
    server = display.notification_service()
    print("ok: the stand-in notification service is on the bus")
    return server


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
    server = stand_in(display)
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
    server = stand_in(display)
    server.test.SetRefusing(True)
    app, proc = start_program(display, QUIET_OFF + "desktop_notifications=1\n")
    try:
        check(bool(wait_for(lambda: popup_shown(display, proc.pid), 15)),
              "a reminder the service refuses shows in the popup instead")
        check(server.received() == [], "the service kept none")
    finally:
        stop_program(app, proc)
        server.close()


class ServiceSwitch:
    """Do-not-disturb as the service reports it: its "Inhibited" property."""
    name = "the service's do-not-disturb"

    def __init__(self, display, server):
        self.server, self.env = server, display.env

    def available(self):
        return True

    def hold(self, on):
        self.server.test.SetInhibited(on)

    def close(self):
        pass


class GnomeSwitch:
    """GNOME's switch is a settings key: a private key file stands in for the desktop's settings database."""
    name = "GNOME's banners off"

    def __init__(self, display, server):
        self.config = tempfile.mkdtemp(prefix="qorvel-gsettings-")
        self.env = dict(display.env, GSETTINGS_BACKEND="keyfile", XDG_CONFIG_HOME=self.config)

    def available(self):
        return shutil.which("gsettings") and subprocess.run(
            ["gsettings", "list-keys", "org.gnome.desktop.notifications"], capture_output=True).returncode == 0

    def hold(self, on):
        subprocess.run(["gsettings", "set", "org.gnome.desktop.notifications", "show-banners",
                        "false" if on else "true"], env=self.env, check=True)

    def close(self):
        shutil.rmtree(self.config, ignore_errors=True)


def test_do_not_disturb_holds_reminders(display, build):
    """Each way the desktop says do-not-disturb holds the reminders the same way."""
    for kind in (ServiceSwitch, GnomeSwitch):
        server = stand_in(display)
        switch = kind(display, server)
        app = proc = None
        try:
            if not switch.available():
                print(f"skipped: {switch.name}: gsettings or the GNOME notifications schema missing")
                continue
            switch.hold(True)
            app, proc = start_program(display, QUIET_OFF + "desktop_notifications=1\n", switch.env)
            time.sleep(8)  # several reminders fall due meanwhile
            check(proc.poll() is None, f"{switch.name}: the program runs")
            check(server.received() == [], f"{switch.name}: no reminder arrives")
            check(not popup_shown(display, proc.pid), f"{switch.name}: nor does the popup show in its place")
            switch.hold(False)
            check(bool(wait_for(lambda: server.received(), 5)), f"{switch.name}: a reminder follows once it is off")
            time.sleep(0.5)
            check(len(server.received()) == 1, f"{switch.name}: one only: the held reminders add up to one")
            switch.hold(True)
            time.sleep(1)
            before = len(server.received())
            time.sleep(6)
            check(len(server.received()) == before, f"{switch.name}: turned on again, it holds the reminders again")
        finally:
            if proc:
                stop_program(app, proc)
            server.close()
            switch.close()


def main():
    return run_tests((test_reminder_arrives_as_a_notice, test_refused_notice_shows_the_popup,
                      test_do_not_disturb_holds_reminders), __doc__, have_tools(),
                     "Xvfb, xdotool, xclip, trayer, dbus-daemon, gdbus or the Python D-Bus bindings", session_bus=True)


if __name__ == "__main__":
    sys.exit(main())
