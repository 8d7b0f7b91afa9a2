#!/usr/bin/env python3
"""End-to-end test of the occasions on a clock set by faketime, in Makkah (Umm al-Qura, Riyadh's zone):

1. A Thursday evening before a white day: a few seconds after Maghrib the popup shows the fasting reminder, once,
   and not again that evening, neither in the same run nor after a restart; extras.txt keeps the instant shown.
2. The next morning, a Friday: the first reminder after sunrise + 1 h is al-Kahf's, once (the reminders every few
   seconds go on with the group's entries, and occasion_shown keeps its instant).

The reminders of the group come every 30 minutes in the first part, so any popup seen is the occasion's.
Usage: e2e_occasions.py BUILD_DIR. Exits 77 (skipped) when faketime, Xvfb, xdotool, xwininfo or trayer are
missing."""
import datetime
import os
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_program import check, have_tools, popup_of, portable_copy, run_tests, wait_for  # noqa: E402

MAKKAH = ("quiet_after_prayer=0\nprayer_place=coords\nprayer_lat=21.4225\nprayer_lon=39.8262\n"
          "prayer_method=umm-al-qura\n")
EVERY_30_MINUTES = '"1","MS Sans Serif","0","30","4",#FALSE#,#TRUE#'
EVERY_6_SECONDS = '"1","MS Sans Serif","0","6","4",#TRUE#,#FALSE#'


def command(build, *args):
    env = dict(os.environ, TZ="Asia/Riyadh")
    return subprocess.run([os.path.join(build, "Qorvel"), *args], env=env, capture_output=True, text=True,
                          check=True).stdout.split()


def thursday_before_a_white_day(build):
    """The first such Thursday from 2027 on, by the program's own --hijri."""
    day = datetime.date(2027, 1, 7)
    while True:
        if day.weekday() == 3 and "white-day" in command(build, "--hijri", "--date", str(day + datetime.timedelta(1))):
            return day
        day += datetime.timedelta(1)


def times_on(build, day):
    line = command(build, "--prayer-times", "--date", str(day), "--lat", "21.4225", "--lon", "39.8262", "--tz",
                   "Asia/Riyadh", "--method", "umm-al-qura")
    return [datetime.datetime.combine(day, datetime.time.fromisoformat(t)) for t in line]


def start(display, app, at):
    env = dict(display.env, TZ="Asia/Riyadh")
    return subprocess.Popen(["faketime", "-f", "@" + at.strftime("%Y-%m-%d %H:%M:%S"), os.path.join(app, "Qorvel")],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def program_pid(proc):
    """faketime runs the program as its child: that child's pid, once it is there."""
    def child():
        try:
            with open(f"/proc/{proc.pid}/task/{proc.pid}/children") as f:
                pids = f.read().split()
            return int(pids[0]) if pids else None
        except OSError:
            return None
    return wait_for(child, 10) or proc.pid


def count_popups(display, pid, seconds):
    """How many times the popup came into view over the time."""
    shown, was, end = 0, False, time.monotonic() + seconds
    while time.monotonic() < end:
        w = popup_of(display, pid)
        now = bool(w and display.info(w) and display.info(w)[0])
        if now and not was:
            shown += 1
        was = now
        time.sleep(0.1)
    return shown


def stop(proc):
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(timeout=10)
    except subprocess.TimeoutExpired:
        proc.kill()


def extras_of(app):
    with open(os.path.join(app, "qorvel", "extras.txt"), "rb") as f:
        return f.read().decode("cp1256")


def test_fast_reminder_once_on_thursday_evening(display, build):
    thursday = thursday_before_a_white_day(build)
    maghrib = times_on(build, thursday)[4]
    print(f"Thursday {thursday}, Maghrib {maghrib:%H:%M} in Makkah")
    app = portable_copy(build, EVERY_30_MINUTES, extras=MAKKAH)
    try:
        proc = start(display, app, maghrib - datetime.timedelta(seconds=6))
        try:
            shown = count_popups(display, program_pid(proc), 30)
            check(shown == 1, f"the fasting reminder shows once after Maghrib (seen {shown} times in 30 s)")
            check("occasion_shown=" in extras_of(app), "extras.txt keeps the occasion shown")
        finally:
            stop(proc)
        proc = start(display, app, maghrib + datetime.timedelta(minutes=2))
        try:
            shown = count_popups(display, program_pid(proc), 12)
            check(shown == 0, f"not again that evening after a restart (seen {shown} times)")
        finally:
            stop(proc)
    finally:
        shutil.rmtree(app, ignore_errors=True)


def test_kahf_once_on_friday_morning(display, build):
    friday = thursday_before_a_white_day(build) + datetime.timedelta(1)
    due = times_on(build, friday)[1] + datetime.timedelta(hours=1)
    app = portable_copy(build, EVERY_6_SECONDS, group_entries=["سبحان الله"], extras=MAKKAH)
    try:
        proc = start(display, app, due - datetime.timedelta(seconds=3))
        try:
            check(wait_for(lambda: popup_of(display, program_pid(proc)), 20) is not None,
                  "the first reminder after sunrise + 1 h shows")
            shown_at = wait_for(lambda: [line for line in extras_of(app).splitlines()
                                         if line.startswith("occasion_shown=")], 10)
            expected = (due - datetime.timedelta(hours=3)).strftime("%Y-%m-%dT%H:%M:00Z")
            check(shown_at == [f"occasion_shown={expected}"], f"it is al-Kahf's, kept as shown ({shown_at})")
            # The reminders go on; al-Kahf's is not shown again.
            time.sleep(14)
            check(extras_of(app).count("occasion_shown=") == 1 and f"occasion_shown={expected}" in extras_of(app),
                  "no other occasion was shown in the reminders that followed")
        finally:
            stop(proc)
    finally:
        shutil.rmtree(app, ignore_errors=True)


def main():
    tools = have_tools() and shutil.which("faketime") is not None
    return run_tests((test_fast_reminder_once_on_thursday_evening, test_kahf_once_on_friday_morning), __doc__, tools,
                     "faketime, Xvfb, xdotool, xwininfo or trayer")


if __name__ == "__main__":
    sys.exit(main())
