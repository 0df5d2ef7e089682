#!/usr/bin/env bash
# Sets up, builds the game's program (no tests or benchmarks), and runs the game's main job:
# the autoplay player from the boot screen on a fresh store, through the menu and every day
# the game has content for, one line per finished day and a summary. Extra arguments go to twentydays (e.g. --seed 5, --ads none).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target twentydays
save="$(mktemp -d)"
trap 'rm -rf "$save"' EXIT
./build/release/twentydays --headless --bot --fresh --save "$save" "$@"
