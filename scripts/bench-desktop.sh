#!/usr/bin/env bash
# Frame times of the desktop renderer at 1280x720 under Xvfb with Mesa's software renderer:
# every day's busiest view and day 1's opening conversation, each beside a frame that only
# clears the screen, the same triangles drawn in one draw call, and the view with the world at
# the scale the window settles on for it (the scale printed too), measured turn by turn in the
# same loop; and a small test office against a clear-only frame.
#     scripts/bench-desktop.sh [--cpus LIST] [PRESET [BENCHMARK OPTIONS...]]
# --cpus pins the benchmark to those processors (taskset) and gives the software renderer as
# many threads (LP_NUM_THREADS), e.g. --cpus 0,1 for a machine of two cores.
set -euo pipefail
cd "$(dirname "$0")/.."
pin=()
if [[ "${1:-}" == "--cpus" ]]; then
  cpus="$2"
  shift 2
  threads=$(python3 -c 'import sys
n = 0
for part in sys.argv[1].split(","):
    a, _, b = part.partition("-")
    n += int(b or a) - int(a) + 1
print(n)' "$cpus")
  pin=(taskset -c "$cpus")
  export LP_NUM_THREADS="$threads"
fi
preset="${1:-release}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target td_bench_desktop_frame >/dev/null
out="build/$preset/bench-desktop${cpus:+-cpus-$cpus}.json"
echo "load: $(uptime)"
[[ ${#pin[@]} -gt 0 ]] && echo "pinned to processors $cpus, LP_NUM_THREADS=$LP_NUM_THREADS"
SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 scripts/xvfb-screen.sh 1280x720x24 "${pin[@]}" \
  "build/$preset/bench/td_bench_desktop_frame" "${@:2}" --benchmark_format=json --benchmark_out="$out" --benchmark_out_format=json >/dev/null
python3 - "$out" <<'PY'
import json, sys
runs = [r for r in json.load(open(sys.argv[1]))["benchmarks"] if r.get("aggregate_name") == "median"]
for r in runs:
    r["run_name"] = r["run_name"].removesuffix("/repeats:5")
by_name = {r["run_name"]: r for r in runs}
clear = by_name["BM_ClearOnlyFrame"]["real_time"]
office = by_name["BM_BusyOfficeFrame"]["real_time"]
print(f"clear-only frame: {clear:.2f} ms; test office: {office:.2f} ms, {office / clear:.1f}x (medians of five)")
print("frame: the world at the window's full size; scaled: at the scale the window settles on for the view")
print(f"{'view':<18} {'frame ms':>8} {'fps':>5} {'/clear':>6} {'/1 draw':>7} {'cpu ms':>6} {'scale':>5} {'scaled ms':>9} {'fps':>5} {'/clear':>6} {'draws':>5} {'shapes':>6} {'triangles':>9}")
for r in runs:
    if not r["run_name"].startswith(("BM_BusiestView/", "BM_HeldView/")):
        continue
    name = r["run_name"].split("/", 1)[1]
    v = r["view_ms"]
    print(f"{name:<18} {v:8.2f} {1000.0 / v:5.0f} {r['view_per_clear']:6.2f} {r['view_per_one_draw']:7.2f} "
          f"{r['view_cpu_ms']:6.2f} {r['settled_scale']:5.2f} {r['scaled_view_ms']:9.2f} {1000.0 / r['scaled_view_ms']:5.0f} "
          f"{r['scaled_per_clear']:6.2f} {r['draw_calls']:5.0f} {r['shapes']:6.0f} {r['triangles']:9.0f}")
PY
