#!/usr/bin/env bash
# Sets up, builds with warnings as errors, validates the data, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset ci >/dev/null
cmake --build --preset ci
./build/ci/twentydays --check --data data
ctest --preset ci -j "$(nproc)"
