#!/usr/bin/env bash
# Runs every fuzz target (or the ones named) for SECONDS each (default 60), FUZZ_JOBS of them
# side by side (default 4, one core each), each from the committed seeds in fuzz/seeds/NAME plus
# a scratch corpus in build/fuzz/corpus/NAME, then prints each target's executions, rate and
# coverage. Installs the fuzz toolchain first.
#   scripts/fuzz.sh [SECONDS] [TARGET...]      e.g. scripts/fuzz.sh 600   or   scripts/fuzz.sh 60 scene
# A target that finds a fault leaves its input as build/fuzz/crash-NAME-* and the run exits 1.
# Not part of CI.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
if [[ $# -gt 0 && "$1" =~ ^[0-9]+$ ]]; then seconds=$1; shift; fi
all=(scene script texts store remote_config served_remote_settings ad_network build_settings
  window_json report command_line script_file png audio environment model)
jobs=${FUZZ_JOBS:-4}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")

# The largest input worth trying per target: a little over its largest seed, so the time goes
# into inputs of the size the readers meet (a store file is a few SQLite pages).
max_len() {
  case "$1" in
    store | audio | png) echo 16384 ;;
    report) echo 8192 ;;
    scene | texts) echo 2048 ;;
    *) echo 1024 ;;
  esac
}

# The script file reader starts from the parser's seeds.
seeds_of() {
  case "$1" in
    script_file) echo fuzz/seeds/script ;;
    *) echo "fuzz/seeds/$1" ;;
  esac
}

scripts/setup.sh --fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs"

tmp=${TMPDIR:-/tmp}
[ -d /dev/shm ] && tmp=/dev/shm
logs=build/fuzz/logs
mkdir -p "$logs"
status=0
pids=()
names=()
# Waits for the oldest run still going.
wait_one() {
  wait "${pids[0]}" || { echo "fuzz: ${names[0]} stopped on a fault, see $logs/${names[0]}.log" >&2; status=1; }
  pids=("${pids[@]:1}")
  names=("${names[@]:1}")
}
for name in "${targets[@]}"; do
  seeds=$(seeds_of "$name")
  [ -d "$seeds" ] || { echo "fuzz: no target $name (targets: ${all[*]})" >&2; exit 2; }
  mkdir -p "build/fuzz/corpus/$name"
  # Every target's scratch files (an input written as a file, a store, a fresh folder) go to
  # a memory file system.
  # A target's words (fuzz/NAME.dict), when it has them, let the fuzzer write its statements.
  words=()
  [ -f "fuzz/$name.dict" ] && words=(-dict="fuzz/$name.dict")
  [ ${#pids[@]} -lt "$jobs" ] || wait_one
  # The prefix is absolute: the environment target works in a folder of its own.
  env TMPDIR="$tmp" "build/fuzz/fuzz/td_fuzz_$name" -max_total_time="$seconds" -max_len="$(max_len "$name")" \
    -print_final_stats=1 -artifact_prefix="$PWD/build/fuzz/crash-$name-" "${words[@]}" \
    "build/fuzz/corpus/$name" "$seeds" >"$logs/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
while [ ${#pids[@]} -gt 0 ]; do wait_one; done

printf '%-24s %12s %10s %8s\n' target executions per-second coverage
for name in "${targets[@]}"; do
  log="$logs/$name.log"
  # A run that never started (no such program) has no figures: '?' rather than the end of the list.
  runs=$(sed -n 's/^stat::number_of_executed_units: //p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: //p' "$log")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2 || true)
  printf '%-24s %12s %10s %8s\n' "td_fuzz_$name" "${runs:-?}" "${rate:-?}" "${cov:-?}"
done
exit $status
