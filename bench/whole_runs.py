#!/usr/bin/env python3
"""Whole-process runs of the headless game, start-up counted: the autoplay player from the
boot screen through day 1, through the first five days and through every day the build has
content for, the last traced too, each such day on its own from the gameplay scene, and the
first day in scenes with 5,000, 10,000 and 20,000 more objects. Every kind of run is repeated,
the kinds interleaved (A B C A B C ...), and the medians are printed with their ratios against
baselines of the same session: a run that starts the game and stops after its first frame
(start-up alone), and the untraced run for the traced one. The cost of a simulated second
(wall time less the start-up, over the simulated time) shows whether the cost grows linearly
with the time played; the cost of a day's frames against its objects whether it grows
linearly with the scene.

    bench/whole_runs.py BINARY [--runs N] [--cpu N] [--clutter N,N,...] [--before BINARY --before-data DIR]

With --before, every kind of run is made with a second build too (an older tree's, with its own
data), each of its runs right after the same kind's run of BINARY, and each row says how the
two compare (medians, and run by run).
"""
import argparse
import os
import re
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

SUMMARY = re.compile(r"ran (\d+) frames, ([0-9.]+) s (?:real|simulated)")


def run_once(cmd):
    """Wall seconds, CPU seconds and simulated seconds of one run, started straight from here
    (this process is pinned already: the game inherits it)."""
    start = time.perf_counter()
    proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    out = proc.stdout.read().decode(errors="replace")
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"whole_runs: {' '.join(cmd)} ended with status {os.waitstatus_to_exitcode(status)}:\n{out}")
    match = SUMMARY.search(out)
    return wall, usage.ru_utime + usage.ru_stime, float(match.group(2)) if match else 0.0


def peak_memory(cmd, scratch):
    """Peak resident MiB of one run, from /usr/bin/time: it starts the game from its own small
    process, where a child of Python would count Python's pages in its peak."""
    peak_file = os.path.join(scratch, "peak")
    subprocess.run(["/usr/bin/time", "-f", "%M", "-o", peak_file] + cmd, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=True)
    with open(peak_file) as f:
        return int(f.read().split()[-1]) / 1024.0


def days_with_content(binary, data, save):
    """The days the autoplay player finds something to play in, from the gameplay scene."""
    days = []
    for day in range(1, 21):
        out = subprocess.run([binary, "--headless", "--data", data, "--save", save, "--fresh", "--bot", "--start",
                              "GamePlay", "--day", str(day), "--seconds", "0.1"],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, check=False).stdout.decode()
        if "has nothing to play" not in out:
            days.append(day)
    return days


def level_complete_times(cmd, trace):
    """The simulated real time of every day's level-complete step in one traced run."""
    subprocess.run(cmd + ["--trace", trace], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    times = []
    with open(trace) as f:
        for line in f:
            if '"ev":"step"' in line and '"name":"LevelCompleteFunction"' in line:
                times.append(float(re.search(r'"rt":([0-9.]+)', line).group(1)))
    return times


def cluttered_data(data, into, objects):
    """A copy of the game's data whose gameplay scene holds `objects` more plain objects."""
    shutil.copytree(data, into)
    groups = max(1, objects // 100)
    with open(os.path.join(into, "scenes", "clutter.scene"), "w") as f:
        for g in range(groups):
            f.write(f"object clutter{g} {{\n  pos {g % 50} 0 {g // 50}\n")
            for i in range(objects // groups):
                f.write(f"  object clutter{g}_{i} {{ pos 0 {i * 0.01:.2f} 0 }}\n")
            f.write("}\n")
    with open(os.path.join(into, "scenes", "GamePlay.scene"), "a") as f:
        f.write('include "clutter"\n')
    return into


def make_kinds(binary, data, scratch, clutter, seed, tag):
    """The kinds of run of one build: (name, command) in the order they run, and the name of
    the first day with content (or None)."""
    save = os.path.join(scratch, f"save{tag}")
    trace = os.path.join(scratch, f"trace{tag}.jsonl")
    common = [binary, "--headless", "--data", data, "--save", save, "--fresh", "--seed", str(seed)]
    days = days_with_content(binary, data, save)
    boot = common + ["--bot"]
    # Through the first N days from boot: until the moment day N's level-complete step ran
    # in a run of the whole campaign (the same seed plays the same way), its frame included.
    completed = level_complete_times(boot, trace)
    kinds = [("start-up alone: boot, one frame", common + ["--seconds", "0.001"]),
             ("day 1 from boot", boot + ["--until", "step:LevelCompleteFunction"])]
    if len(completed) > 5:
        kinds.append(("days 1-5 from boot", boot + ["--seconds", f"{completed[4] + 0.5 / 60:.6f}"]))
    kinds += [("campaign from boot", boot), ("campaign from boot, traced", boot + ["--trace", trace])]
    for day in days:
        kinds.append((f"day {day} from the gameplay scene",
                      common + ["--bot", "--start", "GamePlay", "--day", str(day), "--until", "step:LevelCompleteFunction"]))
    gameplay = common + ["--start", "GamePlay", "--day", str(days[0])] if days else []
    play = ["--bot", "--until", "step:LevelCompleteFunction"]
    if days and clutter:
        kinds.append((f"  day {days[0]}'s start-up alone: one frame", gameplay + ["--seconds", "0.001"]))
        for n in clutter:
            more = [a if a != data else cluttered_data(data, os.path.join(scratch, f"cluttered{n}{tag}"), n) for a in gameplay]
            kinds.append((f"day {days[0]} with {n:,} more objects", more + play))
            kinds.append((f"  its start-up alone ({n:,} more): one frame", more + ["--seconds", "0.001"]))
    kinds.append(("a process that does nothing (memory floor)", ["true"]))
    return kinds, days[0] if days else None


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("binary")
    ap.add_argument("--data", default=os.path.join(os.path.dirname(__file__), "..", "data"))
    ap.add_argument("--runs", type=int, default=10)
    ap.add_argument("--cpu", type=int, default=None, help="pin every run to this processor")
    ap.add_argument("--clutter", default="5000,10000,20000",
                    help="more objects in the gameplay scene, one kind of run per number (0: none)")
    ap.add_argument("--seed", type=int, default=7)
    ap.add_argument("--before", help="an older build to run beside BINARY, each kind in turn")
    ap.add_argument("--before-data", help="the older build's data (default: --data)")
    args = ap.parse_args()

    # Saves and traces on a memory file system where there is one: each write of a saved key
    # is still synced, but what is timed is the game's work, not the disk's.
    scratch = tempfile.mkdtemp(prefix="td-bench-", dir="/dev/shm" if os.path.isdir("/dev/shm") else None)
    try:
        clutter = [n for n in (int(x) for x in args.clutter.split(",")) if n > 0]
        kinds, first_day = make_kinds(args.binary, os.path.abspath(args.data), scratch, clutter, args.seed, "")
        before = {}
        if args.before:
            before_data = os.path.abspath(args.before_data or args.data)
            before = dict(make_kinds(args.before, before_data, scratch, clutter, args.seed, "-before")[0])

        if args.cpu is not None:
            os.sched_setaffinity(0, {args.cpu})
        results = {name: [] for name, _ in kinds}
        before_results = {name: [] for name in before}
        for _ in range(args.runs + 1):  # the first round warms the caches and is not counted
            for name, cmd in kinds:
                results[name].append(run_once(cmd))
                if name in before:
                    before_results[name].append(run_once(before[name]))
        for table in (results, before_results):
            for name in table:
                table[name] = table[name][1:]
        peaks = {name: peak_memory(cmd, scratch) for name, cmd in kinds}
        before_peaks = {name: peak_memory(cmd, scratch) for name, cmd in before.items()}

        def median(name, i, table=results):
            return statistics.median(r[i] for r in table[name])

        startup = median(kinds[0][0], 0)
        print(f"{args.runs} runs of each, interleaved, {'on cpu ' + str(args.cpu) if args.cpu is not None else 'unpinned'}; "
              f"first day with content: {first_day or 'none'}")
        # On a machine shared with other work the wall time waits for the processor too: the
        # speed by CPU time says what the game itself costs.
        print(f"{'run':44} {'simulated':>10} {'wall':>9} {'cpu':>9} {'x real, wall':>13} {'x real, cpu':>12} "
              f"{'/ start-up':>11} {'peak RSS':>9}")

        def row(label, name, table, peak, base):
            wall, cpu, sim = (median(name, i, table) for i in range(3))
            speed = f"{sim / wall:,.0f}x" if sim > 1 else "-"
            by_cpu = f"{sim / cpu:,.0f}x" if sim > 1 else "-"
            print(f"{label:44} {sim:9.1f}s {wall * 1000:7.1f}ms {cpu * 1000:7.1f}ms {speed:>13} {by_cpu:>12} "
                  f"{wall / base:10.2f}x {peak:7.1f}MB")

        before_startup = median(kinds[0][0], 0, before_results) if kinds[0][0] in before else None
        for name, _ in kinds:
            row(name, name, results, peaks[name], startup)
            if name in before:
                row("  before", name, before_results, before_peaks[name], before_startup)
                pairs = [n[0] / b[0] for n, b in zip(results[name], before_results[name])]
                cpu_ratio = median(name, 1) / median(name, 1, before_results)
                print(f"  {'now / before':42} wall run by run: median {statistics.median(pairs):.3f}x "
                      f"(min {min(pairs):.3f}, max {max(pairs):.3f}); cpu medians {cpu_ratio:.3f}x")
        traced = [t[0] / u[0] for t, u in zip(results["campaign from boot, traced"], results["campaign from boot"])]
        print(f"traced / untraced campaign, run by run: median {statistics.median(traced):.3f}x "
              f"(min {min(traced):.3f}, max {max(traced):.3f})")
        print("cost of a simulated second past the start-up (wall, median of the runs):")
        for name in ("day 1 from boot", "days 1-5 from boot", "campaign from boot"):
            if name in results:
                per = [(r[0] - s[0]) / r[2] * 1e6 for r, s in zip(results[name], results[kinds[0][0]])]
                print(f"  {name:42} {statistics.median(r[2] for r in results[name]):8.1f}s simulated: "
                      f"{statistics.median(per):7.1f} us per simulated second")
        if first_day and clutter:
            base = results[f"day {first_day} from the gameplay scene"]
            base_start = results[f"  day {first_day}'s start-up alone: one frame"]
            print(f"day {first_day} in a bigger scene / without, run by run (medians):")
            for n in clutter:
                more = results[f"day {first_day} with {n:,} more objects"]
                more_start = results[f"  its start-up alone ({n:,} more): one frame"]
                ratio = [m[0] / b[0] for m, b in zip(more, base)]
                frames = [(m[0] - ms[0]) / (b[0] - bs[0]) for m, ms, b, bs in zip(more, more_start, base, base_start)]
                start = [ms[0] / bs[0] for ms, bs in zip(more_start, base_start)]
                print(f"  {n:6,} more objects: whole run {statistics.median(ratio):.2f}x, frames alone (less each "
                      f"start-up) {statistics.median(frames):.2f}x, start-up alone {statistics.median(start):.2f}x")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
