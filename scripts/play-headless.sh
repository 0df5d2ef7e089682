#!/usr/bin/env bash
# Sets up, builds, and runs the game's main job: a headless run from the boot screen on a
# fresh store. Extra arguments go to twentydays.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
save="$(mktemp -d)"
trap 'rm -rf "$save"' EXIT
./build/release/twentydays --headless --fresh --save "$save" --seconds 20 "$@"
