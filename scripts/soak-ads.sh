#!/usr/bin/env bash
# A long headless run of gameplay against a failing ad network: 10,000 simulated seconds on
# day 5 with interstitial and banner loads failing in patterns, rewarded shows failing every
# other time and no app-open ad, while a script pauses, resumes and restarts the day. It must
# not crash, and its peak memory must stay where a short run's is.
#
#   scripts/soak-ads.sh [BINARY] [SECONDS]
# Prints the peak resident set size of a 100 s baseline and of the long run, and their ratio.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bin="${1:-$here/build/release/twentydays}"
seconds="${2:-10000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat > "$work/ads.json" <<'JSON'
{
  "default": { "latency": 1 },
  "interstitial": { "loads": ["NO_FILL", "NO_FILL", "fill", "NETWORK_ERROR", "fill"], "repeat": true },
  "rewarded": { "latency": 2, "shows": ["DISPLAY_FAILED", "ok"], "repeatShows": true },
  "banner": { "loads": ["NO_FILL", "fill"], "repeat": true },
  "mrec": { "latency": 0.5 },
  "appOpen": { "fill": false }
}
JSON

# Every 250 s: pause for 5 s and resume; every 1000 s: pause and restart the day.
awk -v total="$seconds" 'BEGIN {
  for (t = 250; t < total; t += 250) {
    printf "%d tap pauseBtn\n", t
    if (t % 1000 == 0) printf "%d tap restartBtn\n", t + 5
    else printf "%d tap resumeBtn\n", t + 5
  }
}' > "$work/script.txt"

run() {  # SECONDS -> "peak_kb wall_s"
    /usr/bin/time -v "$bin" --headless --fresh --save "$work/save" --start GamePlay --day 5 \
        --ads "$work/ads.json" --script "$work/script.txt" --seconds "$1" > "$work/out.txt" 2> "$work/time.txt" || {
        echo "run of $1 s failed:" >&2; cat "$work/out.txt" "$work/time.txt" >&2; exit 1; }
    local kb wall
    kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")
    wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$work/time.txt")
    echo "$kb $wall"
}

read -r base_kb base_wall < <(run 100)
read -r long_kb long_wall < <(run "$seconds")
cat "$work/out.txt"
"$bin" --report --save "$work/save" | sed -n '/^Ads/,$p'
echo "baseline 100 s: peak RSS ${base_kb} kB, wall ${base_wall}"
echo "soak ${seconds} s: peak RSS ${long_kb} kB, wall ${long_wall}"
awk -v a="$long_kb" -v b="$base_kb" 'BEGIN { printf "peak RSS ratio soak/baseline: %.3f\n", a / b }'
