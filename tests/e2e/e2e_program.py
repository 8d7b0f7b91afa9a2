#!/usr/bin/env python3
"""End-to-end tests of the real program: build/Qorvel runs under a virtual X display with a tray host, from a
temporary portable copy, and is watched from outside through the X server.

1. A stored interval starts the schedule at once: no main window, an icon in the notification area; SIGTERM
   ends the program cleanly (exit code 0).
   With the main window open, SIGTERM ends it within a second, three times over; so do SIGTERM and SIGINT while a
   message box of the start waits (a damaged background.txt, settings that can't be saved), and SIGTERM at any
   moment of the start.
2. One reminder after another: an interval of 1 second, a display time of 3 seconds, a one-entry group. The
   popup appears at the chosen corner, grows to its full height, stays about 3 seconds, withdraws, and the
   next one begins one interval after the withdrawal.
3. A reminder waits while the active window is full screen (a window made full screen with wmctrl under
   openbox): none shows while it lasts, one follows within a few seconds after it ends, and the rhythm goes
   on from there. While the screen saver is on (the stand-in for a locked screen) no reminder shows.

Usage: e2e_program.py BUILD_DIR. Exits 77 (skipped) when Xvfb, xdotool, xwininfo or trayer are missing."""
import os
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "desktop"))
from desktop import SCREEN, Desktop  # noqa: E402

SKIP = 77
SCREEN_W, SCREEN_H = SCREEN
TWIPS = 15


def have_tools():
    return all(shutil.which(t) for t in ("Xvfb", "xdotool", "xwininfo", "trayer"))


class Display(Desktop):
    """The shared desktop (tools/desktop), with the questions the tests ask it about the program's windows."""

    def windows_of(self, pid):
        out = subprocess.run(["xdotool", "search", "--pid", str(pid)], env=self.env, capture_output=True,
                             text=True).stdout.split()
        return [int(w) for w in out]

    def info(self, wid):
        """(viewable, x, y, width, height, override_redirect) of a window, or None when it is gone."""
        r = subprocess.run(["xwininfo", "-id", str(wid)], env=self.env, capture_output=True, text=True)
        if r.returncode != 0:
            return None
        t = r.stdout

        def num(label):
            m = re.search(label + r":\s+(-?\d+)", t)
            return int(m.group(1)) if m else 0
        return ("IsViewable" in t, num("Absolute upper-left X"), num("Absolute upper-left Y"), num("Width"),
                num("Height"), "Override Redirect State: yes" in t)

    def title(self, wid):
        r = subprocess.run(["xdotool", "getwindowname", str(wid)], env=self.env, capture_output=True, text=True)
        return r.stdout.strip()


# extras.txt with the quiet after prayers off: a test that is not about that quiet must not depend on the hour it
# runs at (the prayer times of the machine's zone would hold its reminders back for 20 minutes five times a day).
# The quiet after prayers off, and the occasions that are on by default: a script's reminders never depend on the
# day and the hour it runs at.
QUIET_OFF = "quiet_after_prayer=0\noccasion_friday=0\noccasion_fast_tomorrow=0\noccasion_dhul_hijjah_ten=0\n"


def portable_copy(build, background, option="2", group_entries=None, sc=None, extras=QUIET_OFF):
    app = tempfile.mkdtemp(prefix="qorvel-e2e-")
    shutil.copy2(os.path.join(build, "Qorvel"), app)
    shutil.copytree(os.path.join(build, "qorvel"), os.path.join(app, "qorvel"))
    for extra in os.listdir(build):  # the alert sound and the modules loaded when first needed
        if extra.endswith((".wav", ".so")):
            shutil.copy2(os.path.join(build, extra), app)
    data = os.path.join(app, "qorvel")

    def write(name, text):
        with open(os.path.join(data, name), "wb") as f:
            f.write(text.encode("cp1256").replace(b"\n", b"\r\n"))
    write("background.txt", background + "\n")
    write("option.txt", option + "\n")
    if group_entries is not None:
        write("mor10.txt", "".join(e + "|pkdk\n" for e in group_entries))
    if sc is not None:
        write("sc.txt", sc + "\n")
    if extras is not None:
        write("extras.txt", extras)
    return app


def wait_for(predicate, seconds):
    """The predicate's first true value within the time, asked every 50 ms; None when it stayed false."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    return None


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)
    print("ok:", message)


def test_starts_in_tray_and_ends_on_sigterm(display, build):
    app = portable_copy(build, '"1","MS Sans Serif","0","5","10",#FALSE#,#TRUE#')
    proc = subprocess.Popen([os.path.join(app, "Qorvel")], env=display.env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE)
    try:
        time.sleep(3.0)
        check(proc.poll() is None, "the program runs")
        infos = [(w, display.info(w)) for w in display.windows_of(proc.pid)]
        titled = [w for w, i in infos if i and i[0] and "Qorvel -" in display.title(w)]
        check(not titled, "no main window is shown: the schedule started at once")
        icons = [w for w, i in infos if i and i[0] and i[3] <= 64 and i[4] <= 64]
        check(bool(icons), "an icon stands in the notification area")
        proc.send_signal(signal.SIGTERM)
        code = proc.wait(timeout=10)
        check(code == 0, f"SIGTERM ends the program with exit code 0 (got {code})")
    finally:
        if proc.poll() is None:
            proc.kill()
        shutil.rmtree(app, ignore_errors=True)


def test_ends_within_a_second_with_the_main_window_open(display, build):
    for attempt in range(1, 4):
        app = portable_copy(build, '"1","MS Sans Serif","0","0","10",#FALSE#,#FALSE#')  # no interval: stopped
        proc = subprocess.Popen([os.path.join(app, "Qorvel")], env=display.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        try:
            shown = None
            end = time.monotonic() + 10
            while shown is None and time.monotonic() < end:
                shown = next((w for w in display.windows_of(proc.pid)
                              if (display.info(w) or (False,))[0] and "Qorvel -" in display.title(w)), None)
                time.sleep(0.1)
            check(shown is not None, f"run {attempt}: the main window is open")
            time.sleep(0.5)
            sent = time.monotonic()
            proc.send_signal(signal.SIGTERM)
            code = proc.wait(timeout=10)
            took = time.monotonic() - sent
            check(code == 0 and took < 1.0, f"run {attempt}: SIGTERM ends it cleanly in {took:.3f} s (exit code {code})")
        finally:
            if proc.poll() is None:
                proc.kill()
            shutil.rmtree(app, ignore_errors=True)


def fill_data_folder(app):
    """Moves the data folder of a portable copy onto a small tmpfs of its own and fills that to the last byte: the
    program reads its files and can write none. Returns the unmount to run at the end, or None where mounting is
    not allowed (it needs root)."""
    data = os.path.join(app, "qorvel")
    kept = data + ".kept"
    os.rename(data, kept)
    os.mkdir(data)
    size = sum(os.path.getsize(os.path.join(d, f)) for d, _, fs in os.walk(kept) for f in fs) + 256 * 1024
    if subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs", data],
                      capture_output=True).returncode != 0:
        os.rmdir(data)
        os.rename(kept, data)
        return None
    shutil.copytree(kept, data, dirs_exist_ok=True)
    with open(os.path.join(data, "filler"), "wb", buffering=0) as f:
        for block in (65536, 4096, 1):
            try:
                while True:
                    f.write(b"f" * block)
            except OSError:
                pass
    return lambda: subprocess.run(["umount", "-l", data], capture_output=True)


# background.txt records that start the schedule at once and stop it at a message box, with the box's title.
RANGE_TITLE = "خطأ أثناء المعالجة ..."
NOT_SAVED_TITLE = "تعذر حفظ الإعدادات"
START_UP_MESSAGES = (
    ("interval 99", '"1","MS Sans Serif","0","99","10",#TRUE#,#FALSE#', False, RANGE_TITLE),
    ("no display time", '"1","MS Sans Serif","0","5"', False, RANGE_TITLE),
    ("negative interval", '"1","MS Sans Serif","0","-5","10",#TRUE#,#FALSE#', False, RANGE_TITLE),
    ("display time 1e308", '"1","MS Sans Serif","0","5","1e308",#TRUE#,#FALSE#', False, RANGE_TITLE),
    ("interval nan", '"1","MS Sans Serif","0","nan","10",#TRUE#,#FALSE#', False, RANGE_TITLE),
    ("settings can't be saved", '"1","MS Sans Serif","0","5","10",#FALSE#,#TRUE#', True, NOT_SAVED_TITLE),
)


def test_signal_during_a_start_up_message(display, build):
    """A message box of the start (a damaged background.txt, settings that can't be saved) waits on the screen; a
    SIGTERM or a SIGINT then ends the program cleanly within a second. Before, the end was lost and the program
    went on without window or icon, deaf to further signals."""
    runs = [(row, signal.SIGTERM) for row in START_UP_MESSAGES]
    runs += [(START_UP_MESSAGES[0], signal.SIGINT), (START_UP_MESSAGES[-1], signal.SIGINT)]
    for (label, background, cannot_save, title), sig in runs:
        name = f"{label}, {signal.Signals(sig).name}"
        app = portable_copy(build, background)
        unmount = fill_data_folder(app) if cannot_save else None
        if cannot_save and unmount is None:
            print(f"skipped: {name}: a full file system needs a tmpfs mount (root)")
            shutil.rmtree(app, ignore_errors=True)
            continue
        proc = subprocess.Popen([os.path.join(app, "Qorvel")], env=display.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        try:
            def message_box():
                return next((w for w in display.windows_of(proc.pid)
                             if (display.info(w) or (False,))[0] and display.title(w) == title), None)
            box = wait_for(message_box, 10)
            check(box is not None, f"{name}: the message \"{title}\" shows")
            time.sleep(0.3)
            check(proc.poll() is None and display.info(box)[0], f"{name}: it waits for the user")
            sent = time.monotonic()
            proc.send_signal(sig)
            try:
                code = proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                code = None
            took = time.monotonic() - sent
            check(code == 0 and took < 1.0, f"{name}: the signal ends the program cleanly in {took:.3f} s "
                                            f"(exit code {code})")
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait(timeout=5)
            if unmount:
                unmount()
            shutil.rmtree(app, ignore_errors=True)


def test_signal_at_any_moment_of_the_start(display, build):
    """SIGTERM at moments of the start from the first milliseconds to the tray icon: the program ends within a second
    each time (by the default action before it has set its own, cleanly after)."""
    for delay in (0.0, 0.05, 0.1, 0.2, 0.3, 0.5, 0.8, 1.2):
        app = portable_copy(build, '"1","MS Sans Serif","0","99","10",#TRUE#,#FALSE#')
        proc = subprocess.Popen([os.path.join(app, "Qorvel")], env=display.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        try:
            time.sleep(delay)
            sent = time.monotonic()
            proc.send_signal(signal.SIGTERM)
            try:
                code = proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                code = None
            took = time.monotonic() - sent
            check(code in (0, -signal.SIGTERM) and took < 1.0,
                  f"SIGTERM {delay:.2f} s after launch ends the program in {took:.3f} s (exit code {code})")
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait(timeout=5)
            shutil.rmtree(app, ignore_errors=True)


def test_special_files_in_place_of_data_files(display, build):
    """A FIFO where a data file belongs (it would hold a reader for ever): the program starts, shows its reminders
    and ends on SIGTERM; the FIFO is still a FIFO. The `--prayer-times` command answers too."""
    sc = '0,100,100,"14","1",#FALSE#,"1.jpg",0,0,#TRUE#,#TRUE#,0,1,255'
    for name in ("option.txt", "extras.txt", "sc.txt", "mor10.txt", "bakgr.txt", "bakg/1.jpg"):
        app = portable_copy(build, '"1","MS Sans Serif","0","1","3",#TRUE#,#FALSE#', group_entries=["الله أكبر"],
                            sc=sc)
        fifo = os.path.join(app, "qorvel", name)
        os.remove(fifo)
        os.mkfifo(fifo)
        proc = subprocess.Popen([os.path.join(app, "Qorvel")], env=display.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        try:
            shown = None
            end = time.monotonic() + 10
            while shown is None and time.monotonic() < end and proc.poll() is None:
                shown = next((w for w in display.windows_of(proc.pid) if (display.info(w) or (False,))[0]), None)
                time.sleep(0.1)
            check(shown is not None, f"{name} a FIFO: the program shows a window")
            sent = time.monotonic()
            proc.send_signal(signal.SIGTERM)
            code = proc.wait(timeout=10)
            took = time.monotonic() - sent
            check(code == 0 and took < 1.0, f"{name} a FIFO: SIGTERM ends it in {took:.3f} s (exit code {code})")
            check(stat.S_ISFIFO(os.stat(fifo).st_mode), f"{name} a FIFO: it is left as it was")
            if name == "extras.txt":
                # No place given: the command reads the stored choice from extras.txt.
                env = {k: v for k, v in display.env.items() if k != "DISPLAY"}
                env["TZ"] = "Asia/Riyadh"
                r = subprocess.run([os.path.join(app, "Qorvel"), "--prayer-times", "--date", "2026-03-14"],
                                   capture_output=True, text=True, timeout=10, env=env)
                check(r.returncode == 0 and r.stdout.count(":") == 6,
                      f"extras.txt a FIFO: --prayer-times answers ({r.stdout.strip()})")
        finally:
            if proc.poll() is None:
                proc.kill()
            shutil.rmtree(app, ignore_errors=True)


def popup_of(display, pid):
    """The override-redirect window of the popup (233 px wide), or None."""
    for w in display.windows_of(pid):
        i = display.info(w)
        if i and i[5] and abs(i[3] - 3495 // TWIPS) <= 2:
            return w
    return None


def test_reminders_follow_each_other(display, build):
    # Interval 1 s, display 3 s, bottom-right corner, steps of 100 twips, no sound, one entry.
    sc = '0,100,100,"14","1",#FALSE#,"1.jpg",0,0,#TRUE#,#TRUE#,0,1,255'
    app = portable_copy(build, '"1","MS Sans Serif","0","1","3",#TRUE#,#FALSE#',
                        group_entries=["سبحان الله وبحمده"], sc=sc)
    proc = subprocess.Popen([os.path.join(app, "Qorvel")], env=display.env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE)
    try:
        samples = []  # (time, viewable, x, y)
        start = time.monotonic()
        popup = None
        while time.monotonic() - start < 14.0:
            if popup is None:
                popup = popup_of(display, proc.pid)
            if popup is not None:
                i = display.info(popup)
                if i:
                    samples.append((time.monotonic() - start, i[0], i[1], i[2]))
            time.sleep(0.02)
        check(popup is not None, "a popup window appears")

        full_x = (SCREEN_W * TWIPS - 3495 - 100) // TWIPS
        full_top = (SCREEN_H * TWIPS - 500 - 2800) / TWIPS
        shown = [s for s in samples if s[1]]
        check(bool(shown), "the popup is shown")
        check(all(abs(s[2] - full_x) <= 2 for s in shown), f"it stands at the right edge (x {shown[0][2]}, expected {full_x})")
        at_full = [s for s in shown if abs(s[3] - full_top) <= 2]
        check(bool(at_full), f"it grows to its full height (top {min(s[3] for s in shown)}, expected {full_top:.0f})")

        # Periods at full height, and the gaps while it is withdrawn.
        first_full = at_full[0][0]
        left_full = next((s[0] for s in shown if s[0] > first_full and s[3] > full_top + 2), None)
        check(left_full is not None, "it withdraws by itself")
        stay = left_full - first_full
        check(2.4 <= stay <= 4.2, f"it stays about 3 seconds at full height ({stay:.2f} s)")
        hidden_at = next((s[0] for s in samples if s[0] > left_full and not s[1]), None)
        check(hidden_at is not None, "it is hidden after withdrawing")
        back_at = next((s[0] for s in samples if s[0] > hidden_at and s[1]), None)
        check(back_at is not None, "a second reminder follows")
        gap = back_at - hidden_at
        check(0.6 <= gap <= 1.8, f"the next reminder begins one interval after the withdrawal ({gap:.2f} s)")
        proc.send_signal(signal.SIGTERM)
        check(proc.wait(timeout=10) == 0, "SIGTERM during the schedule ends the program cleanly")
    finally:
        if proc.poll() is None:
            proc.kill()
        shutil.rmtree(app, ignore_errors=True)


def run(display, *args):
    return subprocess.run(list(args), env=display.env, capture_output=True, text=True)


def popup_viewable(display, pid):
    w = popup_of(display, pid)
    i = display.info(w) if w else None
    return bool(i and i[0])


def watch_popup(display, pid, seconds):
    """(time, viewable) samples of the popup over some seconds."""
    samples = []
    start = time.monotonic()
    while time.monotonic() - start < seconds:
        samples.append((time.monotonic() - start, popup_viewable(display, pid)))
        time.sleep(0.05)
    return samples


def appearances(samples):
    """The times at which the popup became viewable."""
    out, before = [], False
    for t, v in samples:
        if v and not before:
            out.append(t)
        before = v
    return out


def test_full_screen_holds_the_reminder(display, build):
    if not all(shutil.which(t) for t in ("openbox", "wmctrl", "xmessage", "xprop", "xset")):
        print("skipped: openbox, wmctrl, xmessage, xprop or xset missing")
        return
    display.start_window_manager()
    film = subprocess.Popen(["xmessage", "-geometry", "300x200+100+100", "film"], env=display.env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    sc = '0,100,100,"14","1",#FALSE#,"1.jpg",0,0,#TRUE#,#TRUE#,0,1,255'
    app = None
    proc = None
    try:
        film_id = None
        for _ in range(50):
            out = run(display, "xdotool", "search", "--onlyvisible", "--class", "Xmessage").stdout.split()
            if out:
                film_id = out[-1]
                break
            time.sleep(0.1)
        check(film_id is not None, "a window to fill the screen with")
        run(display, "wmctrl", "-i", "-a", film_id)
        run(display, "wmctrl", "-i", "-r", film_id, "-b", "add,fullscreen")
        time.sleep(0.5)
        state = run(display, "xprop", "-id", film_id, "_NET_WM_STATE").stdout
        check("_NET_WM_STATE_FULLSCREEN" in state, "the window is full screen and active")

        app = portable_copy(build, '"1","MS Sans Serif","0","1","3",#TRUE#,#FALSE#',
                            group_entries=["سبحان الله وبحمده"], sc=sc)
        proc = subprocess.Popen([os.path.join(app, "Qorvel")], env=display.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE)
        held = watch_popup(display, proc.pid, 6.0)
        check(not any(v for _, v in held), "no reminder shows while the window is full screen (6 s, interval 1 s)")

        run(display, "wmctrl", "-i", "-r", film_id, "-b", "remove,fullscreen")
        after = watch_popup(display, proc.pid, 9.0)
        shown = appearances(after)
        check(bool(shown) and shown[0] <= 4.0,
              f"a reminder follows within a few seconds of the end of the full screen ({shown[:1]} s)")
        viewable_for = next((t for t, v in after if t > shown[0] and not v), None)
        check(viewable_for is not None and viewable_for - shown[0] >= 2.5,
              "it is one reminder of its full display time, not a burst of missed ones")
        check(len(shown) >= 2 and shown[1] - viewable_for >= 0.6,
              "the next one comes an interval after it withdrew")

        # Back to full screen, this time by toggling the state: held again, one reminder after it.
        run(display, "wmctrl", "-i", "-a", film_id)
        run(display, "wmctrl", "-i", "-r", film_id, "-b", "add,fullscreen")
        time.sleep(6.0)  # the reminder on screen withdraws; the next falls due under the full screen
        check(not popup_viewable(display, proc.pid), "the next reminder waits again")
        run(display, "wmctrl", "-i", "-r", film_id, "-b", "remove,fullscreen")
        check(bool(appearances(watch_popup(display, proc.pid, 5.0))), "and shows once the full screen ends again")

        # The screen saver on: nothing shows; off: reminders again.
        run(display, "xset", "s", "activate")
        time.sleep(6.0)
        quiet = watch_popup(display, proc.pid, 5.0)
        check(not any(v for _, v in quiet), "no reminder while the screen saver is on")
        run(display, "xset", "s", "reset")
        check(bool(appearances(watch_popup(display, proc.pid, 5.0))), "reminders come again once it is off")

        proc.send_signal(signal.SIGTERM)
        check(proc.wait(timeout=10) == 0, "SIGTERM ends the program cleanly")
    finally:
        for p in (proc, film):
            if p and p.poll() is None:
                p.kill()
                p.wait(timeout=5)
        display.stop_window_manager()
        if app:
            shutil.rmtree(app, ignore_errors=True)


def run_tests(tests, usage, tools_present, missing, **desktop):
    """Runs the tests named on the command line after BUILD_DIR (all when none is named) on one desktop, made
    with the options given (tools/desktop: session_bus, accessibility)."""
    if len(sys.argv) < 2:
        raise SystemExit(usage)
    if not tools_present:
        print(f"skipped: {missing} missing")
        return SKIP
    build = os.path.abspath(sys.argv[1])
    only = sys.argv[2:]
    failures = 0
    with Display(**desktop) as display:
        for test in tests:
            if only and test.__name__ not in only:
                continue
            print(f"--- {test.__name__}")
            try:
                test(display, build)
            except Failure as f:
                print("FAIL:", f)
                failures += 1
    return 1 if failures else 0


def main():
    # The window manager of the last test stays out of the others' way.
    return run_tests((test_starts_in_tray_and_ends_on_sigterm, test_ends_within_a_second_with_the_main_window_open,
                      test_signal_during_a_start_up_message, test_signal_at_any_moment_of_the_start,
                      test_reminders_follow_each_other, test_special_files_in_place_of_data_files,
                      test_full_screen_holds_the_reminder), __doc__, have_tools(), "Xvfb, xdotool, xwininfo or trayer")


if __name__ == "__main__":
    sys.exit(main())
