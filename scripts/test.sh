#!/usr/bin/env bash
# Sets up, builds with warnings as errors, validates the data, runs every test, and lets the
# autoplay player play day 1 from the boot screen: it must reach the level-complete panel.
# Each stage starts with a header and the last line sums up. Everything is built, benchmarks
# included, so that code no test runs still compiles without warnings.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
stage=""
work="$(mktemp -d)"
finish() {
  local status=$?
  rm -rf "$work"
  [ "$status" -eq 0 ] || printf '\ntest.sh: FAILED in stage "%s" (exit status %d) after %d s\n' "$stage" "$status" $((SECONDS - started)) >&2
}
trap finish EXIT
begin() {
  stage="$1"
  printf '\n==> %s\n' "$stage"
}

begin "set-up (Debian packages)"
scripts/setup.sh

begin "build (ci preset, warnings as errors)"
cmake --preset ci >/dev/null
cmake --build --preset ci

begin "data check"
./build/ci/twentydays --check --data data

begin "tests"
ctest --preset ci -j "$(nproc)" | tee "$work/ctest.txt"
tests="$(sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "$work/ctest.txt")"

begin "day 1 by the autoplay player"
out="$(./build/ci/twentydays --headless --bot --fresh --save "$work/save" --data data --until step:LevelCompleteFunction)"
echo "$out"
grep -q '^bot: day 1 complete in ' <<<"$out" || { echo "test.sh: the autoplay player did not reach day 1's level-complete panel" >&2; exit 1; }

stage=""
printf '\ntest.sh: all stages passed (build, data check, %s tests, day 1 by the autoplay player) in %d s\n' "${tests:-?}" $((SECONDS - started))
