#!/usr/bin/env bash
# Sets up, builds with warnings as errors, validates the data, runs every test, and lets the
# autoplay player play day 1 from the boot screen: it must reach the level-complete panel.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset ci >/dev/null
cmake --build --preset ci
./build/ci/twentydays --check --data data
ctest --preset ci -j "$(nproc)"

save="$(mktemp -d)"
trap 'rm -rf "$save"' EXIT
out="$(./build/ci/twentydays --headless --bot --fresh --save "$save" --data data --until step:LevelCompleteFunction)"
echo "$out"
grep -q '^bot: day 1 complete in ' <<<"$out" || { echo "test.sh: the autoplay player did not reach day 1's level-complete panel" >&2; exit 1; }
