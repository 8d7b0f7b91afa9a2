#!/usr/bin/env python3
"""Qorvel's start beside the floor: a minimal Qt 6 program (bench/tray_floor), both run under the same virtual
display, interleaved round by round. Prints, per row, the floor's and Qorvel's min/median/max and the ratio of
the medians against its goal, and exits 1 when a ratio is over its goal or Qorvel wakes up waiting in the tray.

The rows: CPU used until the main window has finished its first painting (read off the X screen: the first
moment the window's pixels are those it settles on), CPU used when the tray icon appears, private memory
(USS, from smaps_rollup, and the part of it no other program could share) and resident memory waiting in the tray and with the window shown, then, without
goals, the whole start, the dynamic loader's work and the libraries loaded. Wake-ups waiting in the tray are
counted over a minute, once per program.

Usage: bench/lean_start.py [build-dir] [rounds]   (rounds: at least 9, the default)"""
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from qorvel_bench import Desktop, cpu_ms, portable_copy, rss_mb, shared_libraries, switches  # noqa: E402
from xprobe import XServer  # noqa: E402

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
rounds = max(9, int(sys.argv[2]) if len(sys.argv) > 2 else 9)
floor_exe = os.path.join(build, "bench", "tray_floor", "qorvel_tray_floor")
SETTLE = 3.0  # seconds for start-up to settle before memory is read
WATCH_PAINT = 2.0  # seconds of screen samples after the window maps
WAKE_SECONDS = 60.0
SAMPLE_STEP = 6  # every 6th pixel of every 6th row stands for the window's picture
SAME_PICTURE = 0.99  # a sample shows the settled window when this share of its pixels match

# (label, field, shown, goal): the ratio of Qorvel's median to the floor's must not pass the goal.
GOALS = [
    ("CPU to the painted main window (ms)", "painted", "window", 1.20),
    ("CPU when the tray icon appears (ms)", "appeared", "tray", 1.25),
    ("private memory waiting in the tray (MB)", "uss", "tray", 1.15),
    ("its own, whoever else runs (MB)", "own", "tray", 1.15),
    ("resident memory waiting in the tray (MB)", "rss", "tray", 1.10),
    ("resident memory, stopped, window shown (MB)", "rss", "window", 1.15),
]


def uss_mb(pid):
    """Memory only this process holds: its private clean and dirty pages."""
    total = 0
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            if line.startswith(("Private_Clean:", "Private_Dirty:")):
                total += int(line.split()[1])
    return total / 1024.0


def own_private_mb(pid, folder):
    """Private memory that stays private whatever else runs: written pages, and the clean pages of the program's
    own files. USS also counts the clean pages of the system's libraries while no other process happens to map
    them, so it moves with the rest of the machine (another Qt program running halves both programs' figures)."""
    total = 0
    mine = True
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            fields = line.split()
            if re.match(r"^[0-9a-f]+-[0-9a-f]+$", fields[0]):
                path = fields[5] if len(fields) > 5 else ""
                mine = not path.startswith("/") or path.startswith(folder + "/")
            elif fields[0] == "Private_Dirty:" or (fields[0] == "Private_Clean:" and mine):
                total += int(fields[1])
    return total / 1024.0


def visible_windows(env, pid):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=env, capture_output=True,
                         text=True).stdout.split()
    return [int(w) for w in out]


def picture(x, wid):
    """A coarse sample of what the screen shows where the window is, or None when it is not viewable."""
    attributes = x.window(wid)
    if not attributes or not attributes[0]:
        return None
    _, left, top, width, height, _ = attributes
    shot = x.grab(left, top, width, height)
    return [shot.pixel(px, py) for py in range(0, shot.height, SAMPLE_STEP) for px in range(0, shot.width, SAMPLE_STEP)]


def same_picture(a, b):
    if a is None or b is None or len(a) != len(b):
        return False
    return sum(1 for p, q in zip(a, b) if p == q) >= SAME_PICTURE * len(a)


def painted_cpu(x, env, pid, timeout=10.0):
    """CPU used by the moment the main window first shows the pixels it settles on: samples (CPU, picture)
    from the window's mapping on, then finds the first that matches the settled picture."""
    start = time.monotonic()
    windows = []
    while not windows and time.monotonic() - start < timeout:
        windows = visible_windows(env, pid)
    if not windows:
        return float("nan")
    # The main window is the largest the program shows (the tray icon is a small one of its own).
    wid = max(windows, key=lambda w: (x.window(w) or (0, 0, 0, 0, 0))[3] * (x.window(w) or (0, 0, 0, 0, 0))[4])
    samples = []
    watch = time.monotonic()
    while time.monotonic() - watch < WATCH_PAINT:
        cpu = cpu_ms(pid)
        samples.append((cpu, picture(x, wid)))
    time.sleep(0.5)
    settled = picture(x, wid)
    for cpu, seen in samples:
        if same_picture(seen, settled):
            return cpu
    return float("nan")


def run_once(command, env, x, in_tray):
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        figures = {}
        if in_tray:
            start = time.monotonic()
            while not visible_windows(env, proc.pid) and time.monotonic() - start < 10:
                time.sleep(0.002)
            figures["appeared"] = cpu_ms(proc.pid)
        else:
            figures["painted"] = painted_cpu(x, env, proc.pid)
        time.sleep(SETTLE)
        figures.update(settled=cpu_ms(proc.pid), rss=rss_mb(proc.pid), uss=uss_mb(proc.pid),
                       own=own_private_mb(proc.pid, os.path.dirname(os.path.abspath(command[0]))),
                       libs=shared_libraries(proc.pid))
        return figures
    finally:
        proc.terminate()
        proc.wait(timeout=10)


def wakeups(command, env):
    """Wake-ups a second of a program waiting in the tray, counted over a minute once it has settled."""
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(SETTLE + 2)
        before = switches(proc.pid)
        time.sleep(WAKE_SECONDS)
        return (switches(proc.pid) - before) / WAKE_SECONDS
    finally:
        proc.terminate()
        proc.wait(timeout=10)


def loader_figures(command, env):
    """Relocations and cycles the dynamic loader spends before main(), from glibc's own statistics."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "ld")
        proc = subprocess.Popen(command, env=dict(env, LD_DEBUG="statistics", LD_DEBUG_OUTPUT=out),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.5)
        proc.terminate()
        proc.wait(timeout=10)
        text = ""
        for name in os.listdir(tmp):
            with open(os.path.join(tmp, name), errors="replace") as f:
                text += f.read()
    cycles = re.search(r"total startup time in dynamic loader:\s*([\d,]+)", text)
    relocs = re.search(r"number of relocations:\s*([\d,]+)", text)
    number = lambda m: int(m.group(1).replace(",", "")) if m else 0  # noqa: E731
    return number(cycles), number(relocs)


def spread(values):
    values = [v for v in values if v == v]  # a run whose moment was not seen (nan) is left out
    if not values:
        return float("nan"), float("nan"), float("nan")
    return min(values), statistics.median(values), max(values)


def main():
    if not os.path.exists(floor_exe):
        raise SystemExit(f"build the floor first: {floor_exe} is missing")
    results = {key: [] for key in ("floor-tray", "qorvel-tray", "floor-window", "qorvel-window")}
    apps = {"tray": portable_copy(build, "59"), "window": portable_copy(build, "0")}
    commands = {
        "floor-tray": [floor_exe, "--tray"], "floor-window": [floor_exe],
        "qorvel-tray": [os.path.join(apps["tray"], "Qorvel")], "qorvel-window": [os.path.join(apps["window"], "Qorvel")],
    }
    try:
        with Desktop() as display:
            x = XServer(display.env["DISPLAY"])
            try:
                for n in range(rounds):
                    # Alternate which program goes first, so that neither always meets the warmer caches.
                    order = ("floor", "qorvel") if n % 2 == 0 else ("qorvel", "floor")
                    for shown in ("tray", "window"):
                        for program in order:
                            key = f"{program}-{shown}"
                            results[key].append(run_once(commands[key], display.env, x, shown == "tray"))
            finally:
                x.close()
            floor_wake = wakeups(commands["floor-tray"], display.env)
            qorvel_wake = wakeups(commands["qorvel-tray"], display.env)
            floor_loader = loader_figures(commands["floor-tray"], display.env)
            qorvel_loader = loader_figures(commands["qorvel-tray"], display.env)
    finally:
        for app in apps.values():
            shutil.rmtree(app, ignore_errors=True)

    over = []
    print(f"{rounds} rounds, interleaved; floor = bench/tray_floor; each column min / median / max")
    print(f"{'':46} {'floor':>22} {'Qorvel':>22} {'ratio':>6} {'goal':>5}")
    column = lambda s: f"{s[0]:6.1f} {s[1]:7.1f} {s[2]:7.1f}"  # noqa: E731
    for label, field, shown, goal in GOALS:
        floor = spread(r[field] for r in results[f"floor-{shown}"])
        ours = spread(r[field] for r in results[f"qorvel-{shown}"])
        ratio = ours[1] / floor[1] if floor[1] else float("nan")
        verdict = "ok" if ratio <= goal else "OVER"
        if verdict != "ok":
            over.append(label)
        print(f"{label:46} {column(floor):>22} {column(ours):>22} {ratio:6.2f} {goal:5.2f}  {verdict}")
    for label, shown in (("CPU of the whole start, tray (ms)", "tray"),
                         ("CPU of the whole start, window (ms)", "window")):
        floor = spread(r["settled"] for r in results[f"floor-{shown}"])
        ours = spread(r["settled"] for r in results[f"qorvel-{shown}"])
        print(f"{label:46} {column(floor):>22} {column(ours):>22} {ours[1] / floor[1] if floor[1] else 0:6.2f}")
    wake_verdict = "ok" if qorvel_wake == 0 else "OVER"
    if wake_verdict != "ok":
        over.append("wake-ups")
    print(f"{'wake-ups a second waiting in the tray (60 s)':46} {floor_wake:>22.2f} {qorvel_wake:>22.2f} "
          f"{'':6} {0:5d}  {wake_verdict}")
    print(f"{'dynamic loader before main (Mcycles)':46} {floor_loader[0] / 1e6:>22.1f} {qorvel_loader[0] / 1e6:>22.1f}")
    print(f"{'relocations before main':46} {floor_loader[1]:>22d} {qorvel_loader[1]:>22d}")
    floor_libs = results["floor-tray"][0]["libs"]
    ours_libs = results["qorvel-tray"][0]["libs"]
    print(f"{'libraries loaded waiting in the tray':46} {len(floor_libs):>22d} {len(ours_libs):>22d}")
    print("  beyond the floor's: " + (", ".join(sorted(ours_libs - floor_libs)) or "none"))
    window_extra = results["qorvel-window"][0]["libs"] - results["floor-window"][0]["libs"]
    print("  beyond the floor's with the window shown: " + (", ".join(sorted(window_extra)) or "none"))
    if over:
        print("OVER: " + ", ".join(over))
        return 1
    print("within every goal")
    return 0


if __name__ == "__main__":
    sys.exit(main())
