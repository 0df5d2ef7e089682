#!/usr/bin/env bash
# Median frame time of the desktop renderer at 1280x720 under Xvfb with Mesa's software
# renderer: a busy office view against a frame that only clears the screen, and their ratio.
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
clear, busy = median["BM_ClearOnlyFrame"], median["BM_BusyOfficeFrame"]
print(f"clear-only frame: {clear:.3f} ms (median)")
print(f"busy office frame: {busy:.3f} ms (median), {1000.0 / busy:.0f} frames per second")
print(f"ratio busy / clear: {busy / clear:.1f}")
PY
rm -f "$out"
