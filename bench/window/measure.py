#!/usr/bin/env python3
"""Measures how the program meets the screen, side by side with a bare Qt window.

Every named program is started in turn, round after round (interleaved, each
round beginning one program further on), on a private Xvfb display, with the
window probe preloaded. For each start it notes: time to map and to first
paint, resident memory once shown and again after the idle spell, wake-ups
while idle, CPU and allocations per mouse move of a drag at the small size,
CPU per step of a live resize to the large size, then the drag again at the
large size.

  bench/window/measure.py --probe build/release/bench/window/libwindow_probe.so \
      --program bare=build/release/bench/window/bare_window \
      --program solvane=build/release/solvane [--program before=/path/solvane]

The program named "bare" is the floor the others are compared with. Every
program starts from the same settings file (Klondike, automatic moves off) with
time() fixed by the probe, so all deal the same cards; the first paint of each
is saved as a PNG and compared pixel for pixel with the first one (`--shots`).
The probe is built in Release builds only (the sanitizers own the allocator).
"""
import argparse
import ctypes
import math
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

SETTINGS = """[Options]
Version= 2.1
Initial= {game}
CardBack= 55
AutoMove= 0
Ask4Name= 0
CurrPlyr= 0
[Window]
xpos= 0
ypos= 0
width= {width}
height= {height}
"""
MENU_ALLOWANCE = 41  # the settings file counts the table height plus 41


class X:
    """The few Xlib and XTest calls the driver needs, through ctypes."""

    def __init__(self, display):
        self.xlib = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.xlib.XOpenDisplay.restype = ctypes.c_void_p
        self.xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.dpy = self.xlib.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + display)
        vp, ul, i = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int
        self.xtst.XTestFakeMotionEvent.argtypes = [vp, i, i, i, ul]
        self.xtst.XTestFakeButtonEvent.argtypes = [vp, ctypes.c_uint, i, ul]
        self.xlib.XResizeWindow.argtypes = [vp, ul, ctypes.c_uint, ctypes.c_uint]
        self.xlib.XFlush.argtypes = [vp]
        self.xlib.XSync.argtypes = [vp, i]

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.dpy, -1, int(x), int(y), 0)
        self.xlib.XFlush(self.dpy)

    def button(self, down):
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 1 if down else 0, 0)
        self.xlib.XFlush(self.dpy)

    def resize(self, window, width, height):
        self.xlib.XResizeWindow(self.dpy, window, width, height)
        self.xlib.XFlush(self.dpy)

    def sync(self):
        self.xlib.XSync(self.dpy, 0)


class Run:
    """One start of one program with the probe preloaded."""

    def __init__(self, args, name, path, game_dir):
        self.args, self.name, self.out = args, name, os.path.join(game_dir, "probe.txt")
        env = dict(os.environ, DISPLAY=args.display, LD_PRELOAD=args.probe, WINDOW_PROBE_OUT=self.out,
                   XDG_CONFIG_HOME=game_dir, XDG_RUNTIME_DIR=game_dir,
                   WINDOW_PROBE_TIME="1000000")
        command = [path]
        if name == "bare":
            command += [str(args.small[0]), str(args.small[1])]
        self.started = time.monotonic_ns()
        self.process = subprocess.Popen(command, env=env, cwd=game_dir, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)

    def lines(self):
        try:
            with open(self.out) as f:
                return f.read().split("\n")
        except FileNotFoundError:
            return []

    def wait_for(self, word, timeout=15.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            for line in self.lines():
                if line.startswith(word + " "):
                    return int(line.split()[1])
            time.sleep(0.002)
        raise RuntimeError(f"{self.name}: no '{word}' from the probe")

    def mark(self):
        before = sum(1 for line in self.lines() if line.startswith("mark "))
        self.process.send_signal(signal.SIGUSR1)
        end = time.monotonic() + 5
        while time.monotonic() < end:
            marks = [line for line in self.lines() if line.startswith("mark ")]
            if len(marks) > before:
                _, wall, cpu, main, total = marks[-1].split()
                return {"wall": int(wall), "cpu": int(cpu), "main": int(main), "all": int(total)}
            time.sleep(0.002)
        raise RuntimeError(f"{self.name}: no mark from the probe")

    def status(self, key):
        with open(f"/proc/{self.process.pid}/status") as f:
            for line in f:
                if line.startswith(key + ":"):
                    return int(line.split()[1])
        return 0

    def switches(self):
        """Context switches by thread id."""
        counts = {}
        for task in os.listdir(f"/proc/{self.process.pid}/task"):
            try:
                with open(f"/proc/{self.process.pid}/task/{task}/status") as f:
                    counts[task] = sum(int(line.split()[1]) for line in f
                                       if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")))
            except FileNotFoundError:  # a worker thread that ended meanwhile
                pass
        return counts

    def window(self):
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                             env=dict(os.environ, DISPLAY=self.args.display), capture_output=True,
                             text=True).stdout.split()
        if not ids:
            raise RuntimeError(f"{self.name}: no window")
        best, area = None, -1
        for wid in ids:
            geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid],
                                      env=dict(os.environ, DISPLAY=self.args.display), capture_output=True,
                                      text=True).stdout
            values = dict(line.split("=") for line in geometry.split())
            if int(values["WIDTH"]) * int(values["HEIGHT"]) > area:
                best, area = values, int(values["WIDTH"]) * int(values["HEIGHT"])
        return int(best["WINDOW"]), int(best["X"]), int(best["Y"]), int(best["WIDTH"]), int(best["HEIGHT"])

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def drag_path(start, width, height, moves, step):
    """Straight runs of `step` pixels through fixed points of the table and back."""
    corners = [(0.8, 0.7), (0.2, 0.85), (0.7, 0.15), (0.5, 0.5)]
    points, (x, y) = [], start
    k = 0
    while len(points) < moves:
        tx, ty = (start if k % (len(corners) + 1) == len(corners)
                  else (corners[k % (len(corners) + 1)][0] * width, corners[k % (len(corners) + 1)][1] * height))
        distance = math.hypot(tx - x, ty - y)
        n = max(1, int(distance / step))
        for i in range(1, n + 1):
            points.append((x + (tx - x) * i / n, y + (ty - y) * i / n))
        x, y = tx, ty
        k += 1
    return points[:moves]


def drag(x, run, origin, table, args):
    """Presses on a card, moves the mouse at 200 Hz, releases where it began."""
    ox, oy = origin
    width, height = table
    start = (args.press[0] * width, args.press[1] * height)
    x.move(ox + start[0], oy + start[1])
    time.sleep(0.05)
    x.button(True)
    time.sleep(0.15)
    before = run.mark()
    for px, py in drag_path(start, width, height, args.moves, args.step):
        x.move(ox + px, oy + py)
        time.sleep(1 / args.rate)
    x.move(ox + start[0], oy + start[1])
    time.sleep(0.25)
    after = run.mark()
    x.button(False)
    time.sleep(0.15)
    moves = args.moves + 1
    return {"cpu": (after["cpu"] - before["cpu"]) / moves / 1000.0,
            "main": (after["main"] - before["main"]) / moves,
            "all": (after["all"] - before["all"]) / moves}


def resize(x, run, window, frame, args):
    """A live resize from the small to the large table in equal steps."""
    (sw, sh), (lw, lh) = args.small, args.large
    steps = args.resize_steps
    time.sleep(0.1)
    before = run.mark()
    for i in range(1, steps + 1):
        x.resize(window, round(sw + (lw - sw) * i / steps), round(sh + (lh - sh) * i / steps) + frame)
        time.sleep(args.resize_pause)
    time.sleep(0.6)  # lets a deferred render after the resize settle happen inside the measurement
    after = run.mark()
    return (after["cpu"] - before["cpu"]) / steps / 1e6


def measure_once(x, name, path, args, shot_dir, round_index):
    game_dir = tempfile.mkdtemp(prefix="solvane-measure-")
    os.makedirs(os.path.join(game_dir, "solvane"))
    with open(os.path.join(game_dir, "solvane", "solvane.ini"), "w") as f:
        f.write(SETTINGS.format(game=args.game, width=args.small[0], height=args.small[1] + MENU_ALLOWANCE))
    run = Run(args, name, path, game_dir)
    try:
        mapped = run.wait_for("map")
        painted = run.wait_for("paint")
        result = {"map": (mapped - run.started) / 1e6, "paint": (painted - run.started) / 1e6}
        time.sleep(1.0)
        result["rss"] = run.status("VmRSS") / 1024.0
        window, wx, wy, ww, wh = run.window()
        frame = wh - args.small[1]  # the menu bar above the table
        if shot_dir and round_index == 0:
            subprocess.run(["import", "-window", str(window), os.path.join(shot_dir, f"first_paint_{name}.png")],
                           env=dict(os.environ, DISPLAY=args.display), check=True)
        time.sleep(0.5)
        woke = run.switches()
        time.sleep(args.idle)
        # Threads alive at the end: a worker that finished its job meanwhile
        # (the solver's) is no idle wake-up.
        result["wakeups"] = sum(n - woke.get(task, 0) for task, n in run.switches().items())
        result["rss_idle"] = run.status("VmRSS") / 1024.0  # once start-up work (the first verdict) is done
        small = drag(x, run, (wx, wy + frame), args.small, args)
        result.update({"drag_small": small["cpu"], "allocs_main": small["main"], "allocs_all": small["all"]})
        result["resize"] = resize(x, run, window, frame, args)
        large = drag(x, run, (wx, wy + frame), args.large, args)
        result["drag_large"] = large["cpu"]
        result["allocs_main_large"] = large["main"]
        return result
    finally:
        run.stop()
        shutil.rmtree(game_dir, ignore_errors=True)


def compare_shots(names, shot_dir):
    programs = [n for n in names if n != "bare"]
    if len(programs) < 2 or not shot_dir:
        return
    first = os.path.join(shot_dir, f"first_paint_{programs[0]}.png")
    for other in programs[1:]:
        second = os.path.join(shot_dir, f"first_paint_{other}.png")
        done = subprocess.run(["compare", "-metric", "AE", first, second, os.path.join(shot_dir, "diff.png")],
                              capture_output=True, text=True)
        print(f"first paint, pixels differing between {programs[0]} and {other}: {done.stderr.strip()}")


COLUMNS = [("map", "map ms", "{:.1f}"), ("paint", "first paint ms", "{:.1f}"), ("rss", "RSS MiB", "{:.1f}"),
           ("rss_idle", "RSS after idle MiB", "{:.1f}"),
           ("wakeups", "idle wake-ups", "{:.0f}"), ("drag_small", "us/move small", "{:.0f}"),
           ("drag_large", "us/move large", "{:.0f}"), ("resize", "ms/resize step", "{:.2f}"),
           ("allocs_main", "allocs/move main", "{:.2f}"), ("allocs_all", "allocs/move all", "{:.2f}"),
           ("allocs_main_large", "allocs/move main large", "{:.2f}")]


def report(names, results, args):
    print(f"\nmedians of {args.rounds} interleaved rounds; idle over {args.idle:.0f} s; small table "
          f"{args.small[0]}x{args.small[1]}, large {args.large[0]}x{args.large[1]}; {args.moves} moves at "
          f"{args.rate:.0f} Hz; {args.resize_steps} resize steps")
    medians = {n: {k: statistics.median(r[k] for r in results[n]) for k, _, _ in COLUMNS} for n in names}
    print("{:<24}".format("") + "".join(f"{n:>14}" for n in names))
    for key, label, fmt in COLUMNS:
        print(f"{label:<24}" + "".join(f"{fmt.format(medians[n][key]):>14}" for n in names))
    if "bare" in names:
        print("\nratio to bare")
        for key, label, _ in [c for c in COLUMNS if c[0] in ("map", "paint", "rss", "rss_idle", "drag_small", "drag_large", "resize")]:
            base = medians["bare"][key]
            print(f"{label:<24}" + "".join(f"{medians[n][key] / base:>14.2f}" for n in names))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", action="append", required=True, help="NAME=PATH; 'bare' is the floor")
    parser.add_argument("--probe", required=True, help="path of libwindow_probe.so")
    parser.add_argument("--display", default=":84")
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--idle", type=float, default=10.0, help="seconds of idle to count wake-ups over")
    parser.add_argument("--moves", type=int, default=400)
    parser.add_argument("--rate", type=float, default=200.0, help="mouse moves per second")
    parser.add_argument("--step", type=float, default=5.0, help="pixels per mouse move")
    parser.add_argument("--resize-steps", type=int, default=40)
    parser.add_argument("--resize-pause", type=float, default=0.025)
    parser.add_argument("--game", default="Klondike")
    parser.add_argument("--press", type=float, nargs=2, default=(0.09, 0.30),
                        help="where to press, as fractions of the table (a face-up card in the game)")
    parser.add_argument("--shots", help="folder for the first-paint pictures")
    args = parser.parse_args()
    args.small, args.large = (640, 480), (1600, 1000)
    args.probe = os.path.abspath(args.probe)
    programs = [p.split("=", 1) for p in args.program]
    programs = [(n, os.path.abspath(p)) for n, p in programs]
    names = [n for n, _ in programs]
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)

    xvfb = subprocess.Popen(["Xvfb", args.display, "-screen", "0", "1920x1200x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1.0)
        x = X(args.display)
        results = {n: [] for n in names}
        for r in range(args.rounds):
            # Each round starts with the next program: a start right after
            # another program's exit runs slower, so a fixed order would
            # favour some programs.
            for name, path in programs[r % len(programs):] + programs[:r % len(programs)]:
                results[name].append(measure_once(x, name, path, args, args.shots, r))
                print(f"round {r + 1} {name}: " + ", ".join(f"{k} {v:.2f}" for k, v in results[name][-1].items()),
                      flush=True)
        compare_shots(names, args.shots)
        report(names, results, args)
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
