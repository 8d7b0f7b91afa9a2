#!/usr/bin/env python3
"""The start of the real program with a large extras.txt beside the same start with a small one: 100,000 keys of
another version (2.2 MB) must cost a start no more than a reading of them once, in linear time. Both run under the
same virtual display into the notification area, interleaved, several rounds, medians. Prints the CPU used when
the tray icon appears and once the start has settled, and how long a SIGTERM then takes to end the program; each
large-file figure is judged as a ratio against the small file's, and the script exits 1 when one is over.

Usage: bench/extras_start.py [build-dir] [rounds]"""
import os
import shutil
import signal
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from qorvel_bench import Desktop, cpu_ms, portable_copy, wait_for_window  # noqa: E402

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
SETTLE = 2.0
KEYS = 100_000

# The start into the tray is lean (about 25 ms of CPU here), and one reading of 2.2 MB in linear time adds some
# 18 ms to it: a second reading, or a quadratic one, goes over (before: four readings, 7 to 9 times the small
# file's start; earlier a quadratic reading took 20 s of CPU and held a SIGTERM for 24 s).
GOALS = {"cpu": 2.0, "settled": 2.0}
SIGTERM_GOAL_S = 1.0


def large_extras(app):
    """100,000 keys of another version, about 2.2 MB, under the one option the benchmarks set."""
    with open(os.path.join(app, "qorvel", "extras.txt"), "wb") as f:
        f.write(b"quiet_after_prayer=0\r\n")
        f.write(b"".join(b"newer_option_%06d=%d\r\n" % (i, i % 10) for i in range(KEYS)))
        return f.tell()


def run_once(app, env):
    proc = subprocess.Popen([os.path.join(app, "Qorvel")], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        shown = wait_for_window(env, proc.pid, timeout=60)
        cpu = cpu_ms(proc.pid) if shown is not None else float("nan")
        time.sleep(SETTLE)
        settled = cpu_ms(proc.pid)
        sent = time.monotonic()
        proc.send_signal(signal.SIGTERM)
        try:
            code = proc.wait(timeout=60)
        except subprocess.TimeoutExpired:
            code = None
        return {"cpu": cpu, "settled": settled, "sigterm": time.monotonic() - sent, "code": code}
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()


def main():
    small = portable_copy(build, "59")  # 59 minutes: the schedule runs, no reminder comes meanwhile
    large = portable_copy(build, "59")
    size = large_extras(large)
    print(f"extras.txt: {KEYS} keys of another version, {size / 1e6:.1f} MB, against a one-line file")
    results = {"small": [], "large": []}
    try:
        with Desktop() as display:
            for _ in range(rounds):
                for label, app in (("small", small), ("large", large)):
                    results[label].append(run_once(app, display.env))
        with open(os.path.join(large, "qorvel", "extras.txt"), "rb") as f:
            kept = f.read().count(b"newer_option_")
    finally:
        shutil.rmtree(small, ignore_errors=True)
        shutil.rmtree(large, ignore_errors=True)

    over = False

    def row(name, key, unit, goal=None):
        nonlocal over
        figures = {label: [r[key] for r in results[label]] for label in results}
        med = {label: statistics.median(v) for label, v in figures.items()}
        spread = {label: f"{min(v):.0f}/{med[label]:.0f}/{max(v):.0f}" for label, v in figures.items()}
        line = f"{name:<44} small {spread['small']:>16} {unit}   large {spread['large']:>16} {unit}"
        if goal is not None:
            ratio = med["large"] / med["small"]
            verdict = "within" if ratio <= goal else "OVER"
            over |= ratio > goal
            line += f"   ratio {ratio:.2f} (goal {goal:.2f}: {verdict})"
        print(line)

    print(f"min/median/max over {rounds} rounds")
    row("CPU when the tray icon appears", "cpu", "ms", GOALS["cpu"])
    row("CPU once the start has settled", "settled", "ms", GOALS["settled"])
    for r in results["large"] + results["small"]:
        r["sigterm"] *= 1000
    row("SIGTERM to the end of the process", "sigterm", "ms")
    slowest = max(r["sigterm"] for r in results["large"]) / 1000
    clean = all(r["code"] == 0 for r in results["large"] + results["small"])
    print(f"slowest SIGTERM with the large file {slowest:.3f} s (goal {SIGTERM_GOAL_S:.1f} s: "
          f"{'within' if slowest <= SIGTERM_GOAL_S else 'OVER'}); every exit clean: {clean}")
    print(f"other keys still in the large file afterwards: {kept} of {KEYS}")
    over |= slowest > SIGTERM_GOAL_S or not clean or kept != KEYS
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
