#!/usr/bin/env bash
# Sets up, builds with warnings as errors, validates the data, runs every test, and lets the
# autoplay player play from the boot screen: first each day on its own (a day this build has
# no content for yet is skipped), then the whole run of days on a fresh store, which must go
# through the days in order, after the last day back to day 1 and home to the menu; the
# analytics report of that run closes. The number of days is the game's own (`twentydays
# --days`). Each stage starts with a header and the last line sums up. Everything is built,
# benchmarks included, so that code no test runs still compiles without warnings.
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
fail() { echo "test.sh: $*" >&2; exit 1; }

begin "set-up (Debian packages)"
scripts/setup.sh --dev

begin "format (.clang-format)"
scripts/check-format.sh

begin "build (ci preset, warnings as errors)"
cmake --preset ci >/dev/null
cmake --build --preset ci

begin "data check"
game=./build/ci/twentydays
$game --check --data data
days="$($game --days)"
[[ $days =~ ^[1-9][0-9]*$ ]] || fail "twentydays --days printed '$days', not a number of days"

begin "translators' files (gettext .po, msgfmt --check)"
python3 tools/texts_po.py export --out "$work/po"
python3 tools/texts_po.py check --dir "$work/po"

begin "tests"
ctest --preset ci -j "$(nproc)" | tee "$work/ctest.txt"
tests="$(sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "$work/ctest.txt")"

begin "each day from the boot screen by the autoplay player"
playable=()
for day in $(seq 1 "$days"); do
  out="$($game --headless --bot --fresh --save "$work/day$day" --data data --pref levelNo=$((day - 1)) \
         --pref UnlockedLevel=$((day - 1)) --until step:LevelCompleteFunction)"
  if grep -q "^bot: day $day has nothing to play in this build" <<<"$out"; then
    echo "day $day: no content in this build yet"
    continue
  fi
  grep -q "^bot: day $day complete in " <<<"$out" || { echo "$out"; fail "the autoplay player did not finish day $day from the boot screen"; }
  echo "day $day: ${out%%$'\n'*}"
  playable+=("$day")
done

begin "the run of days from a fresh store"
out="$($game --headless --bot --fresh --save "$work/run" --data data)"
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
if [[ $expected -eq $days ]]; then
  grep -q "^bot: after day $days the game goes on at day 1\$" <<<"$out" || fail "after day $days the game did not go on at day 1"
  grep -q "^bot: home in the menu after day $days, days 1-$days open\$" <<<"$out" || fail "the menu did not open all $days days"
fi
$game --report --save "$work/run"

begin "analytics export into ClickHouse (many simulated players)"
clickhouse="not installed, skipped"
if [ -x /usr/sbin/clickhouse-server ] || [ -x /usr/bin/clickhouse-server ]; then
  # The suite's ClickHouse tests again with a larger fleet: 64 players cut at random moments,
  # 64 killed while they send, and the endpoint down while 64 more play.
  TD_ANALYTICS_PLAYERS=64 TD_ANALYTICS_KILLS=64 TD_ANALYTICS_OUTAGE_PLAYERS=64 build/ci/tests/td_tests --gtest_brief=1 \
    --gtest_filter='ClickHouse.*:ClickHouseCluster.*' || fail "the engine's figures differ from the players' files"
  clickhouse="passed"
else
  echo "ClickHouse is not installed (scripts/setup.sh --analytics installs it): the export's engine side is skipped"
fi

web="not installed, skipped"
if command -v emcmake >/dev/null && command -v node >/dev/null; then
  begin "browser build (emscripten), played under node"
  scripts/test-web.sh build/ci/twentydays
  web="passed"
fi

stage=""
printf '\ntest.sh: all stages passed (build, data check, %s tests, %d days alone and days 1-%d in a row by the autoplay player; ClickHouse %s; browser build %s) in %d s\n' \
  "${tests:-?}" "${#playable[@]}" "$expected" "$clickhouse" "$web" $((SECONDS - started))
