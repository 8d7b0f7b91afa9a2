"""What the benchmarks that run the real program share: the shared desktop (tools/desktop: a virtual display with
a tray host), a temporary portable copy of the build, and readings of a process from /proc."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "desktop"))
from desktop import Desktop  # noqa: E402,F401 (the benchmarks' display)

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def portable_copy(build, interval):
    """A portable install of the build in a temporary folder; `interval` "0" starts stopped with the window
    shown, anything else starts the schedule and waits in the notification area."""
    app = tempfile.mkdtemp(prefix="qorvel-bench-")
    shutil.copy2(os.path.join(build, "Qorvel"), app)
    shutil.copytree(os.path.join(build, "qorvel"), os.path.join(app, "qorvel"))
    for extra in os.listdir(build):  # the alert sound and any run-time modules beside the program
        if extra.endswith((".wav", ".so")):
            shutil.copy2(os.path.join(build, extra), app)
    with open(os.path.join(app, "qorvel", "background.txt"), "wb") as f:
        f.write(f'"1","MS Sans Serif","0","{interval}","10",#FALSE#,#TRUE#\r\n'.encode("cp1256"))
    # No quiet after prayers: what is measured must not depend on the hour of the run.
    with open(os.path.join(app, "qorvel", "extras.txt"), "wb") as f:
        f.write(b"quiet_after_prayer=0\r\n")
    return app


def wait_for_window(env, pid, timeout=10.0):
    """Seconds until the process shows a window (the tray icon counts), or None."""
    start = time.monotonic()
    while time.monotonic() - start < timeout:
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=env,
                             capture_output=True, text=True).stdout.split()
        if out:
            return time.monotonic() - start
        time.sleep(0.005)
    return None


def switches(pid):
    """Context switches of every thread so far: each wake-up of the process counts one."""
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


def cpu_ms(pid):
    """CPU time every thread of the process has used so far (nanosecond counts where the kernel keeps
    them, else clock ticks)."""
    total_ns = 0
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total_ns += int(f.read().split()[0])
        return total_ns / 1e6
    except (OSError, ValueError, IndexError):
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) * 1000.0 / CLOCK_TICKS


def shared_libraries(pid):
    libs = set()
    with open(f"/proc/{pid}/maps") as f:
        for line in f:
            path = line.split()[-1]
            if ".so" in os.path.basename(path):
                libs.add(os.path.basename(path))
    return libs
