#!/usr/bin/env python3
"""End-to-end test of the notification-area menu: a pause made from it outlasts the program.

The program runs with a reminder every 8 seconds. Its tray menu, opened with the right button on its icon (twice,
the second time with the pointer already resting there), pauses the reminders for an hour, driven by the keyboard
as a user may. No reminder comes then; the program is killed (SIGKILL: nothing is saved on the way out) and started
again; still no reminder comes, and its menu looks, pixel for pixel, as the paused one did before the kill, which
differs from the running one (the resume item is no longer greyed). Resume from the menu brings the reminders back.

A reminder shown at once from the menu during a pause and closed with its X (twice, the second time with the pointer
resting on the X) leaves the pause standing: the close button restarts the schedule, and no reminder follows.

The main window's Minimise (its menu bar, from the keyboard) puts the icon in the area and hides the window; a click
on the icon brings the window back and takes the icon away; a second Minimise shows the same icon again.

Usage: e2e_tray.py BUILD_DIR [test names]. Exits 77 (skipped) when Xvfb, xdotool, xwininfo or trayer are missing."""
import os
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_program import check, have_tools, popup_of, portable_copy, run_tests, wait_for  # noqa: E402
from xprobe import XServer  # noqa: E402

EVERY_8_SECONDS = '"1","MS Sans Serif","0","8","3",#TRUE#,#FALSE#'
INTERVAL = 8.0
STOPPED = '"1","MS Sans Serif","0","0","3",#TRUE#,#FALSE#'


def tray_icon(display, pid):
    """The icon's window in the tray host (small and viewable), or None."""
    for w in display.windows_of(pid):
        i = display.info(w)
        if i and i[0] and 8 <= i[3] <= 64 and 8 <= i[4] <= 64:
            return w, i
    return None


def menus(display, pid):
    """The open menus: override-redirect windows of the program, other than the icon and the reminder."""
    reminder = popup_of(display, pid)
    found = []
    for w in display.windows_of(pid):
        i = display.info(w)
        if w != reminder and i and i[0] and i[5] and i[4] > 64:
            found.append((w, i))
    return found


def menu_window(display, pid):
    """The tray menu (the tallest open menu), or None."""
    return max(menus(display, pid), key=lambda m: m[1][4], default=None)


class Program:
    def __init__(self, display, app):
        self.display = display
        self.proc = subprocess.Popen([os.path.join(app, "Qorvel")], env=display.env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        self.started = time.monotonic()
        self.icon = wait_for(lambda: tray_icon(display, self.proc.pid), 10)
        check(self.icon is not None, "the program's icon stands in the notification area")

    def run(self, *args):
        subprocess.run(["xdotool", *args], env=self.display.env, check=True)

    def open_menu(self, move=True):
        _, i = self.icon
        x, y = i[1] + i[3] // 2, i[2] + i[4] // 2
        if move:
            self.run("mousemove", str(x), str(y))
        self.run("click", "3")
        menu = wait_for(lambda: menu_window(self.display, self.proc.pid), 5)
        time.sleep(0.3)  # the menu takes the keyboard once it is up
        return menu

    def close_menu(self):
        self.run("key", "Escape")
        wait_for(lambda: menu_window(self.display, self.proc.pid) is None, 5)

    def picture(self, menu, server):
        time.sleep(0.4)  # drawn
        _, i = menu
        shot = server.grab(i[1], i[2], i[3], i[4])
        return [shot.pixel(x, y) for y in range(shot.height) for x in range(shot.width)]

    def reminder_within(self, seconds):
        return wait_for(lambda: (popup_of(self.display, self.proc.pid) and
                                 (self.display.info(popup_of(self.display, self.proc.pid)) or (False,))[0]), seconds)

    def pause_for_an_hour(self):
        self.open_menu()
        # Stop, show one now, the pause menu (the greyed Start is passed over); its second item, an hour.
        self.run("key", "Down", "Down", "Down", "Return")
        check(bool(wait_for(lambda: len(menus(self.display, self.proc.pid)) == 2, 5)), "the pause menu opens")
        time.sleep(0.3)
        self.run("key", "Down", "Return")
        wait_for(lambda: menu_window(self.display, self.proc.pid) is None, 5)

    def reminder_at_rest(self):
        """The reminder's window once it stands at its full height, or None."""
        last = None
        end = time.monotonic() + 6
        while time.monotonic() < end:
            w = popup_of(self.display, self.proc.pid)
            i = self.display.info(w) if w else None
            place = (i[1], i[2]) if i and i[0] else None
            if place and place == last:
                return i
            last = place
            time.sleep(0.3)
        return None

    def end(self, sig):
        if self.proc.poll() is None:
            self.proc.send_signal(sig)
            return self.proc.wait(timeout=10)
        return self.proc.returncode


def dark(pixels):
    return sum(1 for r, g, b in pixels if r + g + b < 3 * 90)


def test_pause_outlasts_a_restart(display, build):
    app = portable_copy(build, EVERY_8_SECONDS, group_entries=["سبحان الله وبحمده"],
                        sc='0,100,100,"14","1",#FALSE#,"1.jpg",0,0,#TRUE#,#TRUE#,0,1,255')
    server = XServer(display.env["DISPLAY"])
    program = None
    try:
        program = Program(display, app)
        menu = program.open_menu()
        check(menu is not None, "the right button on the icon opens its menu")
        running = program.picture(menu, server)
        program.close_menu()
        menu = program.open_menu(move=False)
        check(menu is not None, "and opens it again with the pointer resting on the icon")
        check(program.picture(menu, server) == running, "the same menu both times")
        program.close_menu()
        program.pause_for_an_hour()
        with open(os.path.join(app, "qorvel", "extras.txt"), "rb") as f:
            stored = f.read()
        check(b"paused_until=" in stored, f"the pause is kept in extras.txt at once ({stored!r})")
        menu = program.open_menu()
        paused = program.picture(menu, server)
        program.close_menu()
        check(paused != running and dark(paused) > dark(running),
              f"the paused menu differs: the resume item is enabled ({dark(paused)} dark pixels, {dark(running)})")
        wait_left = INTERVAL + 4 - (time.monotonic() - program.started)
        check(not program.reminder_within(max(wait_left, 4.0)), "no reminder comes while paused")

        check(program.end(signal.SIGKILL) == -signal.SIGKILL, "the program is killed")
        program = Program(display, app)
        menu = program.open_menu()
        check(menu is not None, "the menu of the new run opens")
        check(program.picture(menu, server) == paused, "after the restart the menu is the paused one, pixel for pixel")
        program.close_menu()
        check(not program.reminder_within(INTERVAL + 4), "no reminder comes after the restart either")

        # Resume is the fourth enabled item now: Stop, show one now, pause, resume.
        program.open_menu()
        program.run("key", "Down", "Down", "Down", "Down", "Return")
        check(bool(program.reminder_within(INTERVAL + 4)), "resume from the menu brings the reminders back")
        check(program.end(signal.SIGTERM) == 0, "SIGTERM ends the program cleanly")
    finally:
        if program:
            program.end(signal.SIGKILL)
        server.close()
        shutil.rmtree(app, ignore_errors=True)


def test_closing_a_reminder_keeps_the_pause(display, build):
    # Each reminder stays 10 seconds: gone within one, it was the X that closed it.
    app = portable_copy(build, '"1","MS Sans Serif","0","8","10",#TRUE#,#FALSE#', group_entries=["سبحان الله وبحمده"],
                        sc='0,100,100,"14","1",#FALSE#,"1.jpg",0,0,#TRUE#,#TRUE#,0,1,255')
    program = None
    try:
        program = Program(display, app)
        program.pause_for_an_hour()
        close_button = None
        for attempt in (1, 2):
            program.open_menu()
            if close_button:
                # The pointer goes back to where the X was and rests there while the next reminder comes under it.
                program.run("mousemove", *close_button)
            program.run("key", "Down", "Down", "Return")  # Stop, then show one now
            shown = program.reminder_at_rest()
            check(shown is not None, f"run {attempt}: the menu shows a reminder at once during the pause")
            if not close_button:
                close_button = (str(shown[1] + 8), str(shown[2] + 8))
                program.run("mousemove", *close_button)
            program.run("click", "1")
            check(bool(wait_for(lambda: not program.reminder_within(0.05), 1)), f"run {attempt}: its X closes it")
            check(not program.reminder_within(INTERVAL + 4), f"run {attempt}: no reminder follows: the pause stands")
        check(program.end(signal.SIGTERM) == 0, "SIGTERM ends the program cleanly")
    finally:
        if program:
            program.end(signal.SIGKILL)
        shutil.rmtree(app, ignore_errors=True)


def test_minimise_and_restore_twice(display, build):
    app = portable_copy(build, STOPPED)
    server = XServer(display.env["DISPLAY"])
    proc = subprocess.Popen([os.path.join(app, "Qorvel")], env=display.env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        def main_window():
            for w in display.windows_of(proc.pid):
                i = display.info(w)
                if i and i[0] and i[3] > 64 and i[4] > 64:
                    return w
            return None

        def icons():
            return [w for w in display.windows_of(proc.pid)
                    if (i := display.info(w)) and i[0] and 8 <= i[3] <= 64 and 8 <= i[4] <= 64]

        check(wait_for(main_window, 10) is not None and not icons(), "a start with the schedule stopped shows the "
              "window and no icon")
        pictures = []
        for turn in ("first", "second"):
            # The keys go to the window wherever the pointer rests (no window manager gives it the focus).
            subprocess.run(["xdotool", "windowfocus", "--sync", str(main_window())], env=display.env, check=True)
            # Minimise is the menu bar's fourth item: Alt reaches the bar, Left goes on in a right-to-left one.
            subprocess.run(["xdotool", "key", "alt"], env=display.env, check=True)
            time.sleep(0.3)
            subprocess.run(["xdotool", "key", "Left", "Left", "Left", "Return"], env=display.env, check=True)
            check(wait_for(lambda: len(icons()) == 1 and main_window() is None, 10),
                  f"the {turn} Minimise hides the window and puts one icon in the area")
            icon = tray_icon(display, proc.pid)
            _, i = icon
            time.sleep(0.3)  # the tray host paints the icon's background once it is docked
            shot = server.grab(i[1], i[2], i[3], i[4])
            pictures.append([shot.pixel(x, y) for y in range(shot.height) for x in range(shot.width)])
            subprocess.run(["xdotool", "mousemove", str(i[1] + i[3] // 2), str(i[2] + i[4] // 2), "click", "1"],
                           env=display.env, check=True)
            check(wait_for(lambda: main_window() is not None and not icons(), 10),
                  f"a click on the icon brings the window back and takes the icon away ({turn} time)")
        check(pictures[0] == pictures[1] and len(set(pictures[0])) > 1, "the icon looks the same both times")
    finally:
        proc.kill()
        proc.wait()
        server.close()
        shutil.rmtree(app, ignore_errors=True)


def main():
    return run_tests((test_pause_outlasts_a_restart, test_closing_a_reminder_keeps_the_pause,
                      test_minimise_and_restore_twice), __doc__, have_tools(), "Xvfb, xdotool, xwininfo or trayer")


if __name__ == "__main__":
    sys.exit(main())
