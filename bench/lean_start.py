#!/usr/bin/env python3
"""Qorvel's start beside the floor: a minimal Qt 6 tray program (bench/tray_floor), both run under the same
virtual display, interleaved, several rounds, medians. Prints resident memory waiting in the tray and with
the window shown, CPU used when the tray icon and the main window appear and once start-up has settled, the
dynamic loader's start-up work, the libraries loaded at start, wake-ups waiting in the tray, and each ratio
against its goal.

Usage: bench/lean_start.py [build-dir] [rounds]"""
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from qorvel_bench import Display, cpu_ms, portable_copy, rss_mb, shared_libraries, switches, wait_for_window  # noqa: E402

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
floor_exe = os.path.join(build, "bench", "tray_floor", "qorvel_tray_floor")
SETTLE = 3.0  # seconds for start-up to settle before memory is read
WAKE_SECONDS = 5.0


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


def run_once(command, env, in_tray):
    """Starts the program, reads its CPU time the moment its first window (the tray icon, or the main
    window) shows, then its resident memory, libraries and wake-ups once it has settled."""
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        shown = wait_for_window(env, proc.pid)
        cpu = cpu_ms(proc.pid) if shown is not None else float("nan")
        time.sleep(SETTLE)
        figures = {"cpu": cpu, "settled": cpu_ms(proc.pid), "rss": rss_mb(proc.pid),
                   "libs": shared_libraries(proc.pid)}
        if in_tray:
            before = switches(proc.pid)
            time.sleep(WAKE_SECONDS)
            figures["wakeups"] = (switches(proc.pid) - before) / WAKE_SECONDS
        return figures
    finally:
        proc.terminate()
        proc.wait(timeout=10)


def main():
    if not os.path.exists(floor_exe):
        raise SystemExit(f"build the floor first: {floor_exe} is missing")
    results = {key: [] for key in ("floor-tray", "qorvel-tray", "floor-window", "qorvel-window")}
    apps = {"tray": portable_copy(build, "59"), "window": portable_copy(build, "0")}
    try:
        with Display() as display:
            for _ in range(rounds):
                for shown in ("tray", "window"):
                    floor_cmd = [floor_exe] + (["--tray"] if shown == "tray" else [])
                    results[f"floor-{shown}"].append(run_once(floor_cmd, display.env, shown == "tray"))
                    results[f"qorvel-{shown}"].append(
                        run_once([os.path.join(apps[shown], "Qorvel")], display.env, shown == "tray"))
            floor_loader = loader_figures([floor_exe, "--tray"], display.env)
            qorvel_loader = loader_figures([os.path.join(apps["tray"], "Qorvel")], display.env)
    finally:
        for app in apps.values():
            shutil.rmtree(app, ignore_errors=True)

    med = lambda key, field: statistics.median(r[field] for r in results[key])  # noqa: E731
    rows = [
        ("resident memory waiting in the tray (MB)", "rss", "tray", 1.10),
        ("resident memory, stopped, window shown (MB)", "rss", "window", 1.15),
        ("CPU used when the tray icon appears (ms)", "cpu", "tray", 1.30),
        ("CPU used when the main window appears (ms)", "cpu", "window", 1.25),
    ]
    print(f"{rounds} rounds, medians; floor = bench/tray_floor")
    print(f"{'':46} {'floor':>9} {'Qorvel':>9} {'ratio':>7} {'goal':>6}")
    for label, field, shown, goal in rows:
        floor, ours = med(f"floor-{shown}", field), med(f"qorvel-{shown}", field)
        ratio = ours / floor if floor else float("nan")
        verdict = "ok" if ratio <= goal else "OVER"
        print(f"{label:46} {floor:9.1f} {ours:9.1f} {ratio:7.2f} {goal:6.2f}  {verdict}")
    # No goal: the whole start, once the first painting is done. A window shows (is mapped) before it paints,
    # so work done after showing (the floor's text, its fonts) counts here and not in the rows above.
    for label, shown in (("CPU of the whole start, tray (ms)", "tray"),
                         ("CPU of the whole start, window (ms)", "window")):
        floor, ours = med(f"floor-{shown}", "settled"), med(f"qorvel-{shown}", "settled")
        print(f"{label:46} {floor:9.1f} {ours:9.1f} {ours / floor if floor else float('nan'):7.2f}")
    print(f"{'dynamic loader before main (Mcycles)':46} {floor_loader[0] / 1e6:9.1f} {qorvel_loader[0] / 1e6:9.1f} "
          f"{qorvel_loader[0] / floor_loader[0] if floor_loader[0] else float('nan'):7.2f}")
    print(f"{'relocations before main':46} {floor_loader[1]:9d} {qorvel_loader[1]:9d}")
    print(f"{'wake-ups a second waiting in the tray':46} {med('floor-tray', 'wakeups'):9.2f} "
          f"{med('qorvel-tray', 'wakeups'):9.2f}")
    floor_libs = results["floor-tray"][0]["libs"]
    ours_libs = results["qorvel-tray"][0]["libs"]
    print(f"{'libraries loaded waiting in the tray':46} {len(floor_libs):9d} {len(ours_libs):9d}")
    print("  beyond the floor's: " + (", ".join(sorted(ours_libs - floor_libs)) or "none"))
    window_extra = results["qorvel-window"][0]["libs"] - results["floor-window"][0]["libs"]
    print("  beyond the floor's with the window shown: " + (", ".join(sorted(window_extra)) or "none"))


if __name__ == "__main__":
    main()
