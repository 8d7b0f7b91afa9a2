#!/usr/bin/env python3
"""Measures the running program: launch to main window, resident memory, and wake-ups per second
(the process's context switches) while it waits in the notification area and while it is stopped with
its window shown. Runs the real build/Qorvel under Xvfb with a tray host, in a temporary portable copy.

Usage: bench/program_figures.py [build-dir] [seconds]"""
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from qorvel_bench import Desktop, portable_copy, rss_mb, switches, wait_for_window  # noqa: E402

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 20.0


def measure(env, interval, label):
    app = portable_copy(build, interval)
    try:
        t0 = time.monotonic()
        proc = subprocess.Popen([os.path.join(app, "Qorvel")], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        shown = wait_for_window(env, proc.pid) if interval == "0" else None
        launch = (time.monotonic() - t0) if shown is not None else None
        time.sleep(3.0)  # let start-up settle
        before = switches(proc.pid)
        time.sleep(seconds)
        after = switches(proc.pid)
        rss = rss_mb(proc.pid)
        proc.terminate()
        proc.wait(timeout=10)
        print(f"{label}: {(after - before) / seconds:.2f} wake-ups/s over {seconds:.0f} s, "
              f"resident {rss:.1f} MB" + (f", launch to window {launch * 1000:.0f} ms" if launch else "")
              + f", exit code {proc.returncode}")
    finally:
        shutil.rmtree(app, ignore_errors=True)


def main():
    with Desktop() as display:
        # 59 minutes: the schedule runs, no reminder comes during the measurement.
        measure(display.env, "59", "waiting in the notification area (schedule running)")
        measure(display.env, "0", "stopped, main window shown")


if __name__ == "__main__":
    main()
