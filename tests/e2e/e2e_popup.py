#!/usr/bin/env python3
"""End-to-end tests of the reminder popup in the real program, watched through the X server: the screen's own
pixels (never a fresh rendering of the widget), clicks and hovers with xdotool, the clipboard through xclip.

1. Reminder after reminder, what the screen shows is the entry that was picked: two entries of very
   different ink, the blue of the text counted on the screen against the text that the copy button puts on
   the clipboard. The pointer is left where a button will stand and the reminders slide out under it: the
   copy, hold and close buttons answer a click there without a move first, and the button under the pointer
   (only that one) looks hovered; a tooltip shows on hover.
2. The stay and the interval keep to the times set (the median within 50 ms), over several reminders.
3. A 10 MB entry: the reminder shows without freezing the program, and SIGTERM ends it at once.
4. Under openbox, a reminder held by a full-screen window shows once that window is destroyed (openbox keeps
   naming the dead window as the active one), twice in a row.
5. Under openbox, the main window's frame hints as the X server holds them (xprop): no resizing, no
   maximising, one fixed size; the window manager allows neither, and a request to maximise changes nothing.

Usage: e2e_popup.py BUILD_DIR. Exits 77 (skipped) when Xvfb, xdotool, xclip or trayer are missing."""
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_program import (SCREEN_H, SCREEN_W, TWIPS, appearances, check, portable_copy, run,  # noqa: E402
                         run_tests, watch_popup)
from xprobe import XServer  # noqa: E402

POPUP_W = 3495 // TWIPS
FULL_LEFT = (SCREEN_W * TWIPS - 3495 - 100) // TWIPS
LABEL = (225 // TWIPS, 240 // TWIPS, (225 + 3015) // TWIPS, (240 + 2445) // TWIPS)  # in the popup, pixels
CLOSE_AT = (8, 8)  # centres of the buttons, in the popup
HOLD_AT = (22, 7)
COPY_AT = (7, 22)
CLOSE_INSIDE = (1, 1, 15, 15)  # x0, y0, x1, y1: inside the buttons, clear of their rounded corners
COPY_INSIDE = (0, 17, 13, 29)

SHORT = "الله"
LONG = "سبحان الله وبحمده سبحان الله العظيم أستغفر الله وأتوب إليه لا حول ولا قوة إلا بالله العلي العظيم"
BLUE_TEXT = 16711680  # 0x00BBGGRR: pure blue


def have_tools():
    return all(shutil.which(t) for t in ("Xvfb", "xdotool", "xclip", "trayer"))


def sc_line(shrink=100, colour=BLUE_TEXT, frame=0):
    """sc.txt: bottom-right corner, steps of 100 twips, 14 points bold, no sound."""
    return f'0,100,{shrink},"14","1",#FALSE#,"1.jpg",0,{colour},#TRUE#,#TRUE#,0,{frame},255'


def is_ink(rgb):
    r, g, b = rgb
    return b >= 150 and r <= 90 and g <= 90


class Program:
    """The real program from a portable copy, its popup found among its windows."""

    def __init__(self, display, build, interval, display_time, entries, sc):
        self.display = display
        self.app = portable_copy(build, f'"1","MS Sans Serif","0","{interval}","{display_time}",#TRUE#,#FALSE#',
                                 group_entries=entries, sc=sc)
        self.proc = subprocess.Popen([os.path.join(self.app, "Qorvel")], env=display.env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.PIPE)
        self.x = XServer(display.env["DISPLAY"])
        self.popup = None

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.x.close()
        shutil.rmtree(self.app, ignore_errors=True)

    def find_popup(self, timeout):
        end = time.monotonic() + timeout
        while time.monotonic() < end and self.popup is None:
            for w in self.display.windows_of(self.proc.pid):
                i = self.x.window(w)
                if i and i[5] and abs(i[3] - POPUP_W) <= 2:
                    self.popup = w
                    break
            else:
                time.sleep(0.05)
        return self.popup

    def state(self):
        return self.x.window(self.popup)

    def wait_hidden(self, timeout):
        """Waits for the popup to be hidden (or gone: a close makes a fresh one); True when it was."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            i = self.state()
            if i is None or not i[0]:
                return True
            time.sleep(0.005)
        return False

    def wait_full(self, timeout):
        """Waits for the popup to stand at its full height: shown, and its top still for 60 ms."""
        end = time.monotonic() + timeout
        last, since = None, 0.0
        while time.monotonic() < end:
            i = self.state()
            now = time.monotonic()
            if i and i[0]:
                if last is not None and i[2] == last and now - since >= 0.06:
                    return i
                if i[2] != last:
                    last, since = i[2], now
            else:
                last = None
            time.sleep(0.005)
        return None

    def click(self, i, at):
        xdotool(self.display, "mousemove", str(i[1] + at[0]), str(i[2] + at[1]), "click", "1")

    def grab(self, i):
        return self.x.grab(i[1], i[2], i[3], 2800 // TWIPS)


def xdotool(display, *args):
    subprocess.run(["xdotool", *args], env=display.env, check=True, capture_output=True)


def set_clipboard(display, text):
    # xclip keeps the selection from the background until another owner takes it or it has been read once.
    p = subprocess.Popen(["xclip", "-selection", "clipboard", "-loops", "1"], env=display.env,
                         stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    p.stdin.write(text.encode())
    p.stdin.close()
    time.sleep(0.1)
    return p


def read_clipboard(display):
    r = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=display.env, capture_output=True, timeout=5)
    return r.stdout.decode("utf-8", "replace")


def other_windows_shown(program):
    shown = []
    for w in program.display.windows_of(program.proc.pid):
        i = program.x.window(w)
        if w != program.popup and i and i[0] and i[5]:
            shown.append((w, i))
    return shown


def button_looks(shot):
    """The pixels inside each button (its rounded corners left out, where the picture and the text show)."""
    def inside(x0, y0, x1, y1):
        return tuple(shot.pixel(x, y) for y in range(y0, y1) for x in range(x0, x1))
    return {"close": inside(*CLOSE_INSIDE), "copy": inside(*COPY_INSIDE)}


def test_each_reminder_shows_and_answers(display, build):
    program = Program(display, build, 1, 3, [SHORT, LONG], sc_line())
    helpers = []

    def click_where_the_pointer_rests():
        xdotool(display, "click", "1")

    def rest_pointer_at(i, at):
        """Puts the pointer where a button of the next reminder will stand, while no reminder is shown."""
        xdotool(display, "mousemove", str(i[1] + at[0]), str(i[2] + at[1]))

    try:
        xdotool(display, "mousemove", "10", str(SCREEN_H - 10))
        check(program.find_popup(10) is not None, "a popup window appears")
        seen = []  # (ink, clipboard text)
        normal = hover = None
        for n in range(1, 8):
            i = program.wait_full(8)
            check(i is not None, f"reminder {n} grows to its full height")
            check(abs(i[1] - FULL_LEFT) <= 2, f"reminder {n} stands at the right edge (x {i[1]})")
            time.sleep(0.15)
            shot = program.grab(program.state())
            ink = shot.count(LABEL, is_ink)
            looks = button_looks(shot)
            if n == 1:
                # The user moves onto the copy button once, and from then on leaves the pointer there.
                normal = looks
                rest_pointer_at(i, COPY_AT)
                time.sleep(0.15)
                hover = button_looks(program.grab(program.state()))
                check(hover["copy"] != normal["copy"], "the copy button looks hovered under the pointer")
            elif n <= 5:
                # Slid out under the resting pointer: the copy button hovered, the close button it passed not.
                check(looks["copy"] == hover["copy"], f"reminder {n}: the copy button under the resting pointer "
                      "looks hovered")
                check(looks["close"] == normal["close"], f"reminder {n}: the close button, which the pointer "
                      "crossed while the reminder slid out, does not")
            if n <= 5:
                helpers.append(set_clipboard(display, "nothing copied"))
                click_where_the_pointer_rests()
                time.sleep(0.25)
                copied = read_clipboard(display)
                check(copied in (SHORT, LONG), f"reminder {n}: the copy button, clicked without moving, puts the "
                      f"picked entry on the clipboard ({copied[:20]!r})")
                seen.append((ink, copied))
                short_ink = [k for k, t in seen if t == SHORT]
                long_ink = [k for k, t in seen if t == LONG]
                print(f"   reminder {n}: {ink} blue pixels on the screen, copied "
                      f"{'short' if copied == SHORT else 'long'}")
                check(not short_ink or not long_ink or max(short_ink) * 3 < min(long_ink),
                      f"reminder {n}: the screen shows the entry that was copied (ink of the short entry "
                      f"{short_ink}, of the long one {long_ink})")
            check(ink > 0, f"reminder {n}: the text is drawn on the screen")

            if n == 6:
                # Hold, pressed under the pointer resting where the hold button slid to: the reminder stays past
                # its display time, its button green on the screen.
                click_where_the_pointer_rests()
                time.sleep(3.5)
                held = program.state()
                check(held[0] and held[2] == i[2], "the hold button, clicked without moving, keeps the reminder "
                      "on the screen")
                r, g, b = program.grab(held).pixel(*HOLD_AT)
                check(g > 150 and r < 100 and b < 100, f"the hold button is green while held ({r}, {g}, {b})")
                # Its tooltip, and the close button's, show although the popup is never the active window.
                for name, at in (("hold", HOLD_AT), ("close", CLOSE_AT)):
                    xdotool(display, "mousemove", "10", str(SCREEN_H - 10))
                    time.sleep(0.4)
                    before = {w for w, _ in other_windows_shown(program)}  # the tray icon
                    xdotool(display, "mousemove", str(i[1] + at[0]), str(i[2] + at[1]))
                    xdotool(display, "mousemove", str(i[1] + at[0] + 1), str(i[2] + at[1]))
                    end = time.monotonic() + 3
                    tips = []
                    while time.monotonic() < end and not tips:
                        tips = [(w, t) for w, t in other_windows_shown(program) if w not in before]
                        time.sleep(0.05)
                    check(bool(tips), f"the {name} button's tooltip shows on hover")
                    tip = tips[0][1]
                    check(abs(tip[1] - (i[1] + at[0])) < 200 and abs(tip[2] - (i[2] + at[1])) < 60,
                          f"it stands by the pointer ({tip[1]}, {tip[2]}, {tip[3]} x {tip[4]})")
                xdotool(display, "mousemove", "10", str(SCREEN_H - 10))
                time.sleep(0.4)
                program.click(i, HOLD_AT)
                check(program.wait_hidden(1.5), "pressing hold again withdraws the reminder at once")
                rest_pointer_at(i, CLOSE_AT)
            elif n == 7:
                click_where_the_pointer_rests()
                check(program.wait_hidden(0.5), "the close button, clicked without moving, hides the reminder "
                      "at once")
                program.popup = None  # the close button made a fresh popup
                check(program.find_popup(5) is not None, "a fresh popup follows the close")
            else:
                check(program.wait_hidden(6), f"reminder {n} withdraws")
                if n == 5:
                    rest_pointer_at(i, HOLD_AT)
        kinds = {t for _, t in seen}
        print(f"   entries seen: {len(kinds)} of 2")
        program.proc.send_signal(signal.SIGTERM)
        check(program.proc.wait(timeout=10) == 0, "SIGTERM ends the program cleanly")
    finally:
        for h in helpers:
            if h.poll() is None:
                h.kill()
                h.wait()
        program.close()


def test_times_keep_to_the_settings(display, build):
    interval, stay = 2, 3
    program = Program(display, build, interval, stay, [SHORT, LONG], sc_line())
    try:
        check(program.find_popup(10) is not None, "a popup window appears")
        samples = []  # (time, viewable, top)
        end = time.monotonic() + 33
        while time.monotonic() < end:
            i = program.state()
            if i:
                samples.append((time.monotonic(), i[0], i[2]))
            time.sleep(0.001)
        full_top = min(s[2] for s in samples if s[1])
        displays, gaps = [], []
        hidden_at = None
        full_at = None
        for (t0, v0, y0), (t1, v1, y1) in zip(samples, samples[1:]):
            if v1 and y1 == full_top and full_at is None:
                full_at = t1
            if full_at is not None and v1 and y1 > full_top:
                displays.append(t1 - full_at)
                full_at = None
            if v0 and not v1:
                hidden_at = t1
                full_at = None
            if not v0 and v1 and hidden_at is not None:
                gaps.append(t1 - hidden_at)
        print("   displays:", " ".join(f"{d:.3f}" for d in displays), "s")
        print("   gaps:    ", " ".join(f"{g:.3f}" for g in gaps), "s")
        check(len(displays) >= 4 and len(gaps) >= 4, f"several reminders ({len(displays)} displays, {len(gaps)} gaps)")
        # Each sample is an X round trip from another process: on a busy machine one can come late by a tenth of a
        # second. The median keeps to the set time closely; no single one strays far.
        check(abs(statistics.median(displays) - stay) <= 0.05 and all(abs(d - stay) <= 0.25 for d in displays),
              f"the reminders stay {stay} s (median within 50 ms, each within 250 ms)")
        check(abs(statistics.median(gaps) - interval) <= 0.05 and all(abs(g - interval) <= 0.25 for g in gaps),
              f"the intervals last {interval} s (median within 50 ms, each within 250 ms)")
        program.proc.send_signal(signal.SIGTERM)
        check(program.proc.wait(timeout=10) == 0, "SIGTERM ends the program cleanly")
    finally:
        program.close()


def test_huge_entry_neither_freezes_nor_holds_sigterm(display, build):
    word = "سبحان الله وبحمده "
    huge = word * (10 * 1024 * 1024 // len(word.encode("cp1256")))
    program = Program(display, build, 1, 3, [huge], sc_line())
    try:
        check(program.find_popup(60) is not None, "the popup of a 10 MB entry appears")
        i = program.wait_full(5)
        check(i is not None, "it grows to its full height")
        time.sleep(0.2)
        ink = program.grab(program.state()).count(LABEL, is_ink)
        check(ink > 0, f"its text is drawn ({ink} blue pixels)")
        # SIGTERM while a reminder is on the screen.
        program.proc.send_signal(signal.SIGTERM)
        sent = time.monotonic()
        code = program.proc.wait(timeout=10)
        took = time.monotonic() - sent
        print(f"   the program ended {took:.3f} s after SIGTERM")
        check(took < 2.0 and code == 0, f"SIGTERM during the reminder ends the program promptly and cleanly ({code})")
    finally:
        program.close()


def active_window(display):
    """The window _NET_ACTIVE_WINDOW names, or None."""
    out = run(display, "xprop", "-root", "_NET_ACTIVE_WINDOW").stdout
    found = re.search(r"window id # (0x[0-9a-f]+)", out)
    return int(found.group(1), 16) if found else None


def test_reminder_follows_a_destroyed_full_screen_window(display, build):
    """A reminder held by a full-screen window shows once that window is destroyed, not only un-fullscreened."""
    if not all(shutil.which(t) for t in ("openbox", "wmctrl", "xmessage", "xprop")):
        print("skipped: openbox, wmctrl, xmessage or xprop missing")
        return
    display.start_window_manager()
    films, program = [], None
    try:
        program = Program(display, build, 1, 3, [SHORT], sc_line())
        check(program.find_popup(10) is not None, "a popup window appears")
        check(program.wait_hidden(10), "the first reminder withdraws")
        for round_ in (1, 2):
            film = subprocess.Popen(["xmessage", "-geometry", "300x200+100+100", f"film {round_}"], env=display.env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            films.append(film)
            film_id = None
            for _ in range(50):
                out = run(display, "xdotool", "search", "--onlyvisible", "--class", "Xmessage").stdout.split()
                if out:
                    film_id = int(out[-1])
                    break
                time.sleep(0.1)
            check(film_id is not None, f"round {round_}: a window to fill the screen with")
            run(display, "wmctrl", "-i", "-a", str(film_id))
            run(display, "wmctrl", "-i", "-r", str(film_id), "-b", "add,fullscreen")
            time.sleep(0.5)
            state = run(display, "xprop", "-id", str(film_id), "_NET_WM_STATE").stdout
            check("_NET_WM_STATE_FULLSCREEN" in state and active_window(display) == film_id,
                  f"round {round_}: it is full screen and active")
            program.wait_hidden(6)  # a reminder that was on the screen runs its course
            held = watch_popup(display, program.proc.pid, 4.0)
            check(not any(v for _, v in held), f"round {round_}: the next reminder is held (4 s, interval 1 s)")

            film.kill()  # its window goes with its connection to the X server
            film.wait()
            after = active_window(display)
            print(f"   the window manager names {'the destroyed window' if after == film_id else hex(after or 0)}"
                  " as the active one")
            shown = appearances(watch_popup(display, program.proc.pid, 6.0))
            first = f"after {shown[0]:.1f} s" if shown else "none in 6 s"
            check(bool(shown) and shown[0] <= 4.0, f"round {round_}: a reminder shows within seconds after the "
                  f"full-screen window was destroyed ({first})")
            program.wait_hidden(6)
        program.proc.send_signal(signal.SIGTERM)
        check(program.proc.wait(timeout=10) == 0, "SIGTERM ends the program cleanly")
    finally:
        for p in films:
            if p.poll() is None:
                p.kill()
                p.wait(timeout=5)
        if program:
            program.close()
        display.stop_window_manager()


MWM_FUNCTIONS, MWM_DECORATIONS = 1, 2  # _MOTIF_WM_HINTS: its flags, and the bits that matter here
MWM_ALL, MWM_FUNC_RESIZE, MWM_FUNC_MAXIMIZE, MWM_DECOR_RESIZEH, MWM_DECOR_MAXIMIZE = 1, 2, 16, 4, 64


def offered(bits, unwanted):
    """Whether a set of MWM bits offers any of `unwanted` (with the "all" bit set, the others are left out)."""
    return (bits & unwanted) != unwanted if bits & MWM_ALL else bool(bits & unwanted)


def test_main_window_frame_offers_no_maximise(display, build):
    """The main window, of a fixed size, asks the window manager for no resizing and no maximising."""
    if not all(shutil.which(t) for t in ("openbox", "wmctrl", "xprop")):
        print("skipped: openbox, wmctrl or xprop missing")
        return
    display.start_window_manager()
    app = portable_copy(build, '"1","MS Sans Serif","0","0","10",#FALSE#,#FALSE#')  # no interval: the window shows
    proc = subprocess.Popen([os.path.join(app, "Qorvel")], env=display.env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        window = None
        end = time.monotonic() + 15
        while window is None and time.monotonic() < end:
            window = next((w for w in display.windows_of(proc.pid)
                         if (display.info(w) or (False,))[0] and "Qorvel -" in display.title(w)), None)
            time.sleep(0.1)
        check(window is not None, "the main window is open")
        time.sleep(0.5)
        out = run(display, "xprop", "-id", str(window), "_MOTIF_WM_HINTS", "WM_NORMAL_HINTS",
                  "_NET_WM_ALLOWED_ACTIONS").stdout
        motif = re.search(r"_MOTIF_WM_HINTS\([^)]*\) = ([0-9a-fx, ]+)", out)
        check(motif is not None, "it gives frame hints (_MOTIF_WM_HINTS)")
        flags, functions, decorations = (int(v, 0) for v in motif.group(1).split(",")[:3])
        print(f"   _MOTIF_WM_HINTS flags {flags:#x}, functions {functions:#x}, decorations {decorations:#x}")
        check(flags & MWM_FUNCTIONS and not offered(functions, MWM_FUNC_RESIZE | MWM_FUNC_MAXIMIZE),
              "its frame hints offer neither resizing nor maximising")
        check(flags & MWM_DECORATIONS and not offered(decorations, MWM_DECOR_RESIZEH | MWM_DECOR_MAXIMIZE),
              "nor a resize handle or a maximise button")
        sizes = re.findall(r"program specified (minimum|maximum) size: (\d+) by (\d+)", out)
        check(len(sizes) == 2 and sizes[0][1:] == sizes[1][1:], f"its smallest and largest sizes are one ({sizes})")
        allowed = re.search(r"_NET_WM_ALLOWED_ACTIONS\([^)]*\) = (.*)", out)
        actions = allowed.group(1) if allowed else ""
        check(allowed and "MAXIMIZE" not in actions and "RESIZE" not in actions,
              "the window manager allows neither maximising nor resizing it")
        before = display.info(window)
        run(display, "wmctrl", "-i", "-r", str(window), "-b", "add,maximized_vert,maximized_horz")
        time.sleep(0.7)
        after = display.info(window)
        check(after[3:5] == before[3:5], f"a request to maximise it changes nothing ({before[3]} x {before[4]}, "
              f"then {after[3]} x {after[4]})")
        proc.send_signal(signal.SIGTERM)
        check(proc.wait(timeout=10) == 0, "SIGTERM ends the program cleanly")
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait(timeout=5)
        display.stop_window_manager()
        shutil.rmtree(app, ignore_errors=True)


def main():
    # The window manager of the last test stays out of the others' way.
    return run_tests((test_each_reminder_shows_and_answers, test_times_keep_to_the_settings,
                      test_huge_entry_neither_freezes_nor_holds_sigterm,
                      test_reminder_follows_a_destroyed_full_screen_window, test_main_window_frame_offers_no_maximise),
                     __doc__, have_tools(),
                     "Xvfb, xdotool, xclip or trayer")


if __name__ == "__main__":
    sys.exit(main())
