#!/usr/bin/env python3
"""End-to-end: what a screen reader finds of the real program, read through the AT-SPI bus on the private D-Bus
session of the test's desktop (tools/desktop).

- While a reminder shows, the accessibility tree holds its whole remembrance, in an object whose role a screen
  reader announces (an alert or a notification), and the popup has not taken the keyboard focus.
- Once the reminder has withdrawn, no announcing object is left showing.

Usage: e2e_accessibility.py BUILD_DIR. Exits 77 (skipped) when Xvfb, xdotool, trayer, dbus-daemon, gdbus, the
AT-SPI bus or pyatspi are missing."""
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_program import check, portable_copy, run_tests, wait_for  # noqa: E402
from desktop import AT_SPI_BUS, missing_tools, python_with  # noqa: E402

# Two entries that read differently, so the test knows which one the popup chose.
ENTRIES = ["سبحان الله وبحمده سبحان الله العظيم", "لا إله إلا الله وحده لا شريك له"]


def have_tools():
    return (not missing_tools(("Xvfb", "xdotool", "trayer", "dbus-daemon", "gdbus")) and os.path.exists(AT_SPI_BUS)
            and python_with("pyatspi"))


def program_node(pyatspi, pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application that left the bus while it was asked
            continue
    return None


def walk(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def announcing_nodes(pyatspi, app):
    """(role, name, description, focused) of every showing alert or notification under the program."""
    found = []
    for node in walk(app):
        try:
            role = node.getRole()
            if role not in (pyatspi.ROLE_ALERT, pyatspi.ROLE_NOTIFICATION):
                continue
            states = node.getState()
            if not states.contains(pyatspi.STATE_SHOWING):
                continue
            texts = [node.name or "", node.description or ""]
            texts += [child.name or "" for child in walk(node)]
            found.append((role, " ".join(texts), states.contains(pyatspi.STATE_FOCUSED)))
        except Exception:
            continue
    return found


def test_the_shown_reminder_is_read_out(display, build):
    import pyatspi
    app = portable_copy(build, '"1","MS Sans Serif","0","1","20",#TRUE#,#FALSE#', group_entries=ENTRIES)
    env = dict(display.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    proc = subprocess.Popen([os.path.join(app, "Qorvel")], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        node = wait_for(lambda: program_node(pyatspi, proc.pid), 15)
        check(node is not None, "the program is on the AT-SPI bus")
        shown = wait_for(lambda: [n for n in announcing_nodes(pyatspi, node) if any(e in n[1] for e in ENTRIES)], 20)
        check(bool(shown), "a showing alert or notification holds a whole remembrance")
        role, text, focused = shown[0]
        check(sum(e in text for e in ENTRIES) == 1, "it holds the chosen remembrance alone")
        check(not focused, "the announcing popup did not take the keyboard focus")
        # The popup withdraws after its 20 seconds; a second look finds the next reminder's text again.
        gone = wait_for(lambda: not announcing_nodes(pyatspi, node), 40)
        check(gone, "nothing announcing is left showing once the reminder withdrew")
        again = wait_for(lambda: [n for n in announcing_nodes(pyatspi, node) if any(e in n[1] for e in ENTRIES)], 80)
        check(bool(again), "the next reminder is in the tree as well")
    finally:
        proc.kill()
        proc.wait()
        shutil.rmtree(app, ignore_errors=True)


def main():
    return run_tests((test_the_shown_reminder_is_read_out,), __doc__, have_tools(),
                     "Xvfb, xdotool, trayer, dbus-daemon, gdbus, the AT-SPI bus or pyatspi", accessibility=True)


if __name__ == "__main__":
    sys.exit(main())
