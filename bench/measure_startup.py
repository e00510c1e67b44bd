#!/usr/bin/env python3
"""Start-up and memory of the running program against a bare Qt window.

Both are started as processes, interleaved, on the same X server (Xvfb), and
timed from the moment the process is spawned to its first painted frame: the
first image it hands to the X server. A small preloaded library
(bench/app/first_frame_mark.cpp) writes that moment to stderr and stops the
process there, so that its peak resident memory (VmHWM, from /proc) is read as
it was at the first frame. The floor is bench/app/bare_window, a QWidget of
the program's window size.

The offscreen platform (--offscreen) sends no images anywhere; there the first
frame is the first flush that Qt's painting log reports. That log costs the
program more than the bare window (it reports each of the program's widgets),
so those figures include that bias against it.

Each round starts both, in turn; the ratio's interval comes from resampling
the rounds (bootstrap), so a ratio near a bar can be told from noise: this
machine's speed drifts within minutes, and the bare window with it.

    bench/measure_startup.py [path/to/lorvento [path/to/bare_window]] [--rounds N] [--offscreen]
"""
import argparse
import os
import random
import select
import statistics
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
parser = argparse.ArgumentParser()
parser.add_argument("exe", nargs="?", default=os.path.join(here, "..", "build", "app", "lorvento"))
parser.add_argument("floor", nargs="?", default=None)
parser.add_argument("--rounds", type=int, default=15)
parser.add_argument("--offscreen", action="store_true", help="the offscreen platform instead of Xvfb")
args = parser.parse_args()
floor = args.floor or os.path.join(os.path.dirname(args.exe), "..", "bench", "app", "bare_window")
mark = os.path.join(os.path.dirname(floor), "libfirst_frame_mark.so")

env = dict(os.environ)
# Settings of its own, as after a first start: the page of first steps stays away.
import tempfile
settings = tempfile.mkdtemp(prefix="lorvento-bench-")
os.makedirs(os.path.join(settings, "Lorvento"))
with open(os.path.join(settings, "Lorvento", "Lorvento.conf"), "w") as conf:
    conf.write("[firstSteps]\nhidden=true\n")
env["XDG_CONFIG_HOME"] = settings
xvfb = None
if args.offscreen:
    env["QT_QPA_PLATFORM"] = "offscreen"
    env["QT_LOGGING_RULES"] = "qt.widgets.painting.info=true"
    env["QT_MESSAGE_PATTERN"] = "%{category} %{message}"
else:
    if not os.path.exists(mark):
        sys.exit("%s is missing: build the benchmarks first" % mark)
    env["LD_PRELOAD"] = mark
    display = ":%d" % (150 + random.randrange(100))
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    env["DISPLAY"] = display
    env.pop("QT_QPA_PLATFORM", None)


def peak_kb(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def start(command):
    """Milliseconds from spawn to the first frame, and the peak memory then (MB)."""
    t0 = time.monotonic_ns()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    buffered = b""
    try:
        while True:
            ready, _, _ = select.select([proc.stderr], [], [], 10)
            if not ready:
                raise RuntimeError("no painted frame from %s within 10 s" % command[0])
            chunk = os.read(proc.stderr.fileno(), 65536)
            if not chunk:
                raise RuntimeError("%s ended before it painted" % command[0])
            buffered += chunk
            if args.offscreen and b"Painting and flushing" in buffered:
                return (time.monotonic_ns() - t0) / 1e6, peak_kb(proc.pid) / 1024.0
            if not args.offscreen and b"FIRST_FRAME " in buffered:
                line = buffered.split(b"FIRST_FRAME ", 1)[1]
                if b"\n" in line:  # the process now waits, stopped at its first frame
                    return (int(line.split(b"\n", 1)[0]) - t0) / 1e6, peak_kb(proc.pid) / 1024.0
                continue
            buffered = buffered[-100:]
    finally:
        proc.kill()
        proc.wait()


def ratio_interval(program_times, bare_times, resamples=2000):
    """The 2.5 and 97.5 percentiles of the ratio of medians over rounds drawn with replacement."""
    draw = random.Random(1)
    rounds = list(zip(program_times, bare_times))
    ratios = []
    for _ in range(resamples):
        sample = [draw.choice(rounds) for _ in rounds]
        ratios.append(statistics.median(p for p, _ in sample) / statistics.median(b for _, b in sample))
    ratios.sort()
    return ratios[int(0.025 * len(ratios))], ratios[int(0.975 * len(ratios)) - 1]


try:
    program = [args.exe]
    bare = [floor, "1000", "544"]
    # One unmeasured start of each warms the file cache.
    start(program)
    start(bare)
    times = {"lorvento": [], "bare": []}
    memory = {"lorvento": [], "bare": []}
    for _ in range(args.rounds):
        for name, command in (("bare", bare), ("lorvento", program)):
            t, m = start(command)
            times[name].append(t)
            memory[name].append(m)
    where = "offscreen" if args.offscreen else "Xvfb"
    lt, bt = statistics.median(times["lorvento"]), statistics.median(times["bare"])
    lm, bm = statistics.median(memory["lorvento"]), statistics.median(memory["bare"])
    print("%s, %d rounds, medians:" % (where, args.rounds))
    low, high = ratio_interval(times["lorvento"], times["bare"])
    print("  process start to first painted frame: lorvento %.1f ms, bare window %.1f ms (ratio %.2f, 95 %% interval %.2f to %.2f)"
          % (lt, bt, lt / bt, low, high))
    print("  peak resident memory then: lorvento %.1f MB, bare window %.1f MB (ratio %.2f)" % (lm, bm, lm / bm))
finally:
    if xvfb:
        xvfb.kill()
        xvfb.wait()
