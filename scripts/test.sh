#!/usr/bin/env bash
# Sets up, builds with warnings as errors, validates the data, runs every test, and lets the
# autoplay player play from the boot screen: first each day on its own (a day this build has
# no content for yet is skipped), then the whole run of days on a fresh store, which must go
# through the days in order, after day 20 back to day 1 and home to the menu.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset ci >/dev/null
cmake --build --preset ci
game=./build/ci/twentydays
$game --check --data data
ctest --preset ci -j "$(nproc)"

save="$(mktemp -d)"
trap 'rm -rf "$save"' EXIT
fail() { echo "test.sh: $*" >&2; exit 1; }

playable=()
for day in $(seq 1 20); do
  rm -rf "$save/day"
  out="$($game --headless --bot --fresh --save "$save/day" --data data --pref levelNo=$((day - 1)) \
         --pref UnlockedLevel=$((day - 1)) --until step:LevelCompleteFunction)"
  if grep -q "^bot: day $day has nothing to play in this build" <<<"$out"; then
    echo "day $day: no content in this build yet"
    continue
  fi
  grep -q "^bot: day $day complete in " <<<"$out" || { echo "$out"; fail "the autoplay player did not finish day $day from the boot screen"; }
  echo "day $day: ${out%%$'\n'*}"
  playable+=("$day")
done

out="$($game --headless --bot --fresh --save "$save/run" --data data)"
echo "$out"
# The days the run must get through: day 1 and every playable day after it without a gap.
expected=0
for day in "${playable[@]}"; do
  [[ $day -eq $((expected + 1)) ]] || break
  expected=$day
done
[[ $expected -ge 1 ]] || fail "day 1 is not playable"
for day in $(seq 1 "$expected"); do
  grep -q "^bot: day $day complete in " <<<"$out" || fail "the run from the boot screen did not finish day $day"
done
if [[ $expected -eq 20 ]]; then
  grep -q '^bot: after day 20 the game goes on at day 1$' <<<"$out" || fail "after day 20 the game did not go on at day 1"
  grep -q '^bot: home in the menu after day 20, days 1-20 open$' <<<"$out" || fail "the menu did not open all twenty days"
fi
$game --report --save "$save/run"
