#!/usr/bin/env python3
"""End-to-end tests of the program's modules: the sound player, the online windows and the dialogs are loaded the
first time they are needed, not at start, and a missing module leaves the rest of the program working.

1. With its modules, the program starts with neither Qt Multimedia, Qt Network, libcurl nor the dialogs in its
   memory map; the first reminder brings in the audio stack, the first opening of the update window Qt Network
   and libcurl, the first opening of the settings the dialogs, which then open again, the group chooser too, and
   the program still ends cleanly.
2. Without its modules, a reminder still shows (with the beep instead of the chime) and the user is told once,
   in Arabic; the update button says, in Arabic, that the service can't run, and the settings that the window
   can't open; the program keeps running.

Usage: e2e_modules.py BUILD_DIR. Exits 77 (skipped) when Xvfb, xdotool, xwininfo or trayer are missing."""
import os
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_program import check, have_tools, popup_of, portable_copy, run_tests, wait_for  # noqa: E402

STOPPED = '"1","MS Sans Serif","0","0","3",#TRUE#,#FALSE#'
EVERY_SECOND = '"1","MS Sans Serif","0","1","3",#TRUE#,#FALSE#'
SOUND_ON = '0,100,100,"14","1",#FALSE#,"1.jpg",0,0,#TRUE#,#TRUE#,1,1,255'
MODULE_LIBRARIES = {"sound": "libQt6Multimedia", "network": "libQt6Network", "curl": "libcurl",
                    "dialogs": "qorvel_dialogs"}


def mapped(pid, library):
    with open(f"/proc/{pid}/maps") as f:
        return any(library in line for line in f)


def windows_titled(display, pid, title):
    found = []
    for w in display.windows_of(pid):
        i = display.info(w)
        if i and i[0] and display.title(w) == title:
            found.append(w)
    return found


def main_window(display, pid):
    for w in display.windows_of(pid):
        i = display.info(w)
        if i and i[0] and "Qorvel -" in display.title(w):
            return w, i
    return None


def click_update_button(display, pid):
    """The update button stands at the bottom left of the window's client area (below the menu bar)."""
    found = wait_for(lambda: main_window(display, pid), 10)
    check(found is not None, "the main window is shown")
    window, info = found
    menu_bar = info[4] - 4245 // 15
    x, y = (135 + 1155 // 2) // 15, menu_bar + (3555 + 315 // 2) // 15
    subprocess.run(["xdotool", "mousemove", "--window", str(window), str(x), str(y), "click", "1"], env=display.env)


def press_in_main_window(display, pid, keys):
    """Keys typed into the main window: Ctrl+S opens the settings, Ctrl+A the group chooser (from anywhere but the
    number boxes, where it selects the number)."""
    found = wait_for(lambda: main_window(display, pid), 10)
    check(found is not None, "the main window is shown")
    subprocess.run(["xdotool", "windowfocus", "--sync", str(found[0]), "key", *keys.split()], env=display.env)


def open_and_close(display, pid, keys, title):
    """Opens a window from the main window by its keys, waits for it, and closes it with Escape."""
    press_in_main_window(display, pid, keys)
    shown = wait_for(lambda: windows_titled(display, pid, title), 10)
    check(shown, f"{keys} opens \"{title}\"")
    subprocess.run(["xdotool", "windowfocus", "--sync", str(shown[0]), "key", "Escape"], env=display.env)
    check(wait_for(lambda: not windows_titled(display, pid, title), 10), "and Escape closes it")


def run(display, app, env_extra=None):
    env = dict(display.env, QORVEL_UPDATE_URL="http://127.0.0.1:9/base.txt", **(env_extra or {}))
    return subprocess.Popen([os.path.join(app, "Qorvel")], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def end(proc):
    if proc.poll() is None:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()


def test_modules_load_on_first_use(display, build):
    app = portable_copy(build, STOPPED)
    proc = run(display, app)
    try:
        check(wait_for(lambda: main_window(display, proc.pid), 10) is not None, "the program starts stopped")
        for name, library in MODULE_LIBRARIES.items():
            check(not mapped(proc.pid, library), f"{library} is not loaded at start")
        click_update_button(display, proc.pid)
        check(wait_for(lambda: mapped(proc.pid, "libQt6Network"), 10), "the update window brings in Qt Network")
        check(mapped(proc.pid, "libcurl"), "and libcurl with it")
        check(not mapped(proc.pid, "libQt6Multimedia"), "the audio stack is still not loaded")
    finally:
        end(proc)
        shutil.rmtree(app, ignore_errors=True)

    app = portable_copy(build, STOPPED)
    proc = run(display, app)
    try:
        check(wait_for(lambda: main_window(display, proc.pid), 10) is not None, "the program starts stopped")
        check(not mapped(proc.pid, "qorvel_dialogs"), "the dialogs are not loaded at start")
        for _ in range(2):
            open_and_close(display, proc.pid, "ctrl+s", "الاعدادات")
        check(mapped(proc.pid, "qorvel_dialogs"), "the settings brought the dialogs in")
        for _ in range(2):  # the chooser is kept between openings, and must go before the program ends
            # The focus goes back to the interval box: Shift+Tab takes it to the last button first.
            open_and_close(display, proc.pid, "shift+Tab ctrl+a", "اختيار مجموعة الأذكار")
        proc.send_signal(signal.SIGTERM)
        check(proc.wait(timeout=10) == 0, "the program then ends cleanly")
    finally:
        end(proc)
        shutil.rmtree(app, ignore_errors=True)

    app = portable_copy(build, EVERY_SECOND, group_entries=["سبحان الله"], sc=SOUND_ON)
    proc = run(display, app)
    try:
        check(wait_for(lambda: popup_of(display, proc.pid), 10) is not None, "a reminder comes")
        check(wait_for(lambda: mapped(proc.pid, "libQt6Multimedia"), 10), "the first chime brings in Qt Multimedia")
        check(not mapped(proc.pid, "libcurl"), "libcurl is still not loaded (Qt Multimedia itself needs Qt Network)")
    finally:
        end(proc)
        shutil.rmtree(app, ignore_errors=True)


def test_missing_modules_are_reported(display, build):
    app = portable_copy(build, EVERY_SECOND, group_entries=["سبحان الله"], sc=SOUND_ON)
    for name in os.listdir(app):
        if name.endswith(".so"):
            os.remove(os.path.join(app, name))
    proc = run(display, app)
    try:
        popup = wait_for(lambda: popup_of(display, proc.pid), 10)
        check(popup is not None, "without the sound module a reminder still comes")
        check(wait_for(lambda: windows_titled(display, proc.pid, "خطأ"), 10), "the user is told the chime is missing")
        check(len(windows_titled(display, proc.pid, "خطأ")) == 1, "once")
        time.sleep(3.0)  # further reminders while the message stands: no second message
        check(len(windows_titled(display, proc.pid, "خطأ")) == 1, "and not again at the next reminders")
        check(proc.poll() is None, "the program keeps running")
    finally:
        end(proc)
        shutil.rmtree(app, ignore_errors=True)

    app = portable_copy(build, STOPPED)
    for name in os.listdir(app):
        if name.endswith(".so"):
            os.remove(os.path.join(app, name))
    proc = run(display, app)
    try:
        click_update_button(display, proc.pid)
        check(wait_for(lambda: windows_titled(display, proc.pid, "خطأ"), 10),
              "without the online module the update button says the service can't run")
        check(proc.poll() is None, "the program keeps running")
        message = windows_titled(display, proc.pid, "خطأ")[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", str(message), "key", "Return"], env=display.env)
        check(wait_for(lambda: not windows_titled(display, proc.pid, "خطأ"), 10), "the message closes")
        press_in_main_window(display, proc.pid, "ctrl+s")
        check(wait_for(lambda: windows_titled(display, proc.pid, "خطأ"), 10),
              "without the dialogs module the settings say the window can't open")
        check(not windows_titled(display, proc.pid, "الاعدادات"), "and no settings window shows")
        check(proc.poll() is None, "the program keeps running")
    finally:
        end(proc)
        shutil.rmtree(app, ignore_errors=True)


def main():
    return run_tests((test_modules_load_on_first_use, test_missing_modules_are_reported), __doc__, have_tools(),
                     "Xvfb, xdotool, xwininfo or trayer")


if __name__ == "__main__":
    sys.exit(main())
