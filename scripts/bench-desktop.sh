#!/usr/bin/env bash
# Median frame time of the desktop renderer at 1280x720 under Xvfb with Mesa's software
# renderer: the game's busiest day-1 view (the tour over the whole office, both guides
# walking), the opening conversation and a small test office, each against a frame that only
# clears the screen, with the ratios.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target td_bench_desktop_frame >/dev/null
out="$(mktemp)"
SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24" \
  "build/$preset/bench/td_bench_desktop_frame" --benchmark_format=json --benchmark_out="$out" --benchmark_out_format=json >/dev/null
python3 - "$out" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
median = {r["run_name"].split("/")[0]: r["real_time"] for r in runs if r.get("aggregate_name") == "median"}
clear = median["BM_ClearOnlyFrame"]
print(f"clear-only frame: {clear:.3f} ms (median)")
for name, label in (("BM_Day1TourFrame", "day-1 tour view"), ("BM_Day1ConversationFrame", "day-1 conversation"),
                    ("BM_BusyOfficeFrame", "test office")):
    t = median[name]
    print(f"{label} frame: {t:.3f} ms (median), {1000.0 / t:.0f} frames per second, {t / clear:.1f}x the clear-only frame")
PY
rm -f "$out"
