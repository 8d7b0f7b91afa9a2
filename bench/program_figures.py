#!/usr/bin/env python3
"""Measures the running program: launch to main window, resident memory, and wake-ups per second
(the process's context switches) while it waits in the notification area and while it is stopped with
its window shown. Runs the real build/Qorvel under Xvfb with a tray host, in a temporary portable copy.

Usage: bench/program_figures.py [build-dir] [seconds]"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 20.0


def start_display():
    for n in range(120, 200):
        if not os.path.exists(f"/tmp/.X{n}-lock"):
            xvfb = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(1.0)
            if xvfb.poll() is None:
                return xvfb, f":{n}"
    raise SystemExit("no free X display")


def switches(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/status") as f:
            for line in f:
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    total += int(line.split()[1])
    return total


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def portable_copy(interval):
    app = tempfile.mkdtemp(prefix="qorvel-bench-")
    shutil.copy2(os.path.join(build, "Qorvel"), app)
    shutil.copytree(os.path.join(build, "qorvel"), os.path.join(app, "qorvel"))
    shutil.copy2(os.path.join(build, "newalert.wav"), app)
    with open(os.path.join(app, "qorvel", "background.txt"), "wb") as f:
        f.write(f'"1","MS Sans Serif","0","{interval}","10",#FALSE#,#TRUE#\r\n'.encode("cp1256"))
    return app


def wait_for_window(env, pid, timeout=10.0):
    start = time.monotonic()
    while time.monotonic() - start < timeout:
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=env,
                             capture_output=True, text=True).stdout.split()
        if out:
            return time.monotonic() - start
        time.sleep(0.005)
    return None


def measure(env, interval, label):
    app = portable_copy(interval)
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
    xvfb, display = start_display()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    env.pop("WAYLAND_DISPLAY", None)
    tray = None
    if shutil.which("trayer"):
        tray = subprocess.Popen(["trayer", "--edge", "bottom", "--widthtype", "request"], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)
    try:
        # 59 minutes: the schedule runs, no reminder comes during the measurement.
        measure(env, "59", "waiting in the notification area (schedule running)")
        measure(env, "0", "stopped, main window shown")
    finally:
        if tray:
            tray.terminate()
        xvfb.terminate()


if __name__ == "__main__":
    main()
