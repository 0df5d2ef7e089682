#!/usr/bin/env bash
# Whole-process speed of the headless game, start-up counted: the autoplay player from the
# boot screen through every day with content, each such day from the gameplay scene, the same
# run traced, and a day in a scene with 20,000 more objects; simulated seconds per wall second,
# ratios against the start-up alone of the same session, and peak memory. Every run is pinned
# to one processor (the first argument, default 0); further arguments go to bench/whole_runs.py
# (e.g. --runs 20).
set -euo pipefail
cd "$(dirname "$0")/.."
cpu="${1:-0}"
shift || true
cmake --preset release >/dev/null
cmake --build --preset release --target twentydays >/dev/null
python3 bench/whole_runs.py build/release/twentydays --cpu "$cpu" "$@"
