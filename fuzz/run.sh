#!/usr/bin/env bash
# Runs the fuzz targets and prints their executions.
#
#     fuzz/run.sh SECONDS [TARGET …]      explore for SECONDS each (targets: chapters, content, …; default: all)
#     fuzz/run.sh --fixed [TARGET …]      the same inputs at every run: CI's verdict on a change
#     FUZZ_PARALLEL=N fuzz/run.sh …       N targets at a time (default 1)
#
# Exploring, each target starts from its seeds (fuzz/corpus/<target>/), the inputs that once
# broke its reader (fuzz/found/<target>/, kept with the fix) and what earlier runs found
# (build-fuzz/corpus/<target>/, where new inputs go), with a new random seed every time: run
# it by hand (make fuzz, make fuzz-long), and before resolving an issue that touches a reader.
#
# --fixed makes the run a function of the commit alone, so that a chance find in code a change
# never touched cannot refuse that change: every seed and find is run once as it is, then
# libFuzzer mutates them from random seed 1 for a fixed number of inputs (the table below,
# about 10 s a target on one core of the development machine; FUZZ_FIXED_RUNS sets one number
# for all), reading them in one order, with the addresses of the process not randomised (the
# values it compares feed the mutations), and keeping nothing for a later run.
#
# An input that breaks a contract or crashes is kept as build-fuzz/artifacts/<target>-crash-…,
# and the run fails; rerun one with build-fuzz/bin/fuzz_<target> FILE. The full output of
# each target is in build-fuzz/logs/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A fixed_runs=(
  [chapters]=300000 [content]=400 [house]=150000 [json]=20000 [pipe_variants]=8000 [prefs]=5000
  [script]=60000 [settings]=75000 [timers]=250000 [versions]=120000
)

fixed=0
if [ "${1:-}" = "--fixed" ]; then
  fixed=1
  shift
else
  seconds=${1:?usage: fuzz/run.sh SECONDS|--fixed [TARGET …]}
  shift
fi
parallel=${FUZZ_PARALLEL:-1}
if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for f in fuzz/fuzz_*.cpp; do t=$(basename "$f" .cpp); targets+=("${t#fuzz_}"); done
fi
for t in "${targets[@]}"; do
  [ -x "build-fuzz/bin/fuzz_$t" ] || { echo "no fuzz target build-fuzz/bin/fuzz_$t (make fuzz-build)"; exit 2; }
  if [ $fixed = 1 ] && [ -z "${FUZZ_FIXED_RUNS:-}" ] && [ -z "${fixed_runs[$t]:-}" ]; then
    echo "fuzz/run.sh: no fixed number of inputs for $t (add it to the table)"; exit 2
  fi
done
mkdir -p build-fuzz/artifacts build-fuzz/logs
no_aslr=0
if [ $fixed = 1 ]; then
  if setarch "$(uname -m)" -R true 2>/dev/null; then no_aslr=1
  else echo "fuzz/run.sh: this machine does not let a process run without address randomisation; the fixed runs may vary a little"
  fi
fi

# The seeds and finds of a target, one path a line, in the same order on every machine.
inputs_of() {
  local t=$1 dirs=()
  for d in "fuzz/corpus/$t" "fuzz/found/$t"; do [ -d "$d" ] && dirs+=("$d"); done
  [ ${#dirs[@]} -gt 0 ] && find "${dirs[@]}" -type f | LC_ALL=C sort
  return 0
}

# One target; its line of the table goes to build-fuzz/logs/<target>.result.
run_one() {
  local t=$1 log=build-fuzz/logs/$1.log rc=0
  local dict=() found=()
  [ -f "fuzz/dict/$t.dict" ] && dict=(-dict="fuzz/dict/$t.dict")
  local fuzzer=("build-fuzz/bin/fuzz_$t" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="build-fuzz/artifacts/$t-" "${dict[@]}")
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
  if [ $fixed = 1 ]; then
    [ "$no_aslr" = 1 ] && fuzzer=(setarch "$(uname -m)" -R "${fuzzer[@]}")
    local list=build-fuzz/logs/$t.inputs
    inputs_of "$t" >"$list"
    # Each input as it is, whole; then the same inputs, in that order, mutated from seed 1.
    : >"$log"
    if [ -s "$list" ]; then
      mapfile -t files <"$list"
      "${fuzzer[@]}" "${files[@]}" >>"$log" 2>&1 || rc=$?
    fi
    if [ $rc -eq 0 ]; then
      local seeds=()
      if [ -s "$list" ]; then
        paste -sd, "$list" >"$list.commas"
        seeds=(-seed_inputs="@$list.commas")
      fi
      "${fuzzer[@]}" -seed=1 -runs="${FUZZ_FIXED_RUNS:-${fixed_runs[$t]}}" -print_final_stats=1 "${seeds[@]}" >>"$log" 2>&1 || rc=$?
    fi
  else
    [ -d "fuzz/found/$t" ] && found=("fuzz/found/$t")
    mkdir -p "build-fuzz/corpus/$t"
    "${fuzzer[@]}" -max_total_time="$seconds" -print_final_stats=1 \
      "build-fuzz/corpus/$t" "fuzz/corpus/$t" "${found[@]}" >"$log" 2>&1 || rc=$?
  fi
  local runs speed result=ok
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  [ $rc -eq 0 ] || result="FAILED (exit $rc; see $log)"
  printf '%-14s %12s %8s  %s\n' "$t" "${runs:-?}" "${speed:-?}" "$result" >"build-fuzz/logs/$t.result"
  if [ $rc -ne 0 ]; then
    grep -E -m6 "contract broken|^  [^ ]|ERROR: |SUMMARY: |artifact_prefix|Test unit written" "$log" | sed 's/^/    /' \
      >>"build-fuzz/logs/$t.result" || true
  fi
  return $rc
}

if [ $fixed = 1 ]; then
  echo "fuzzing ${#targets[@]} targets over their seeds and finds with a fixed seed and count, $parallel at a time"
else
  echo "fuzzing ${#targets[@]} targets for $seconds s each, $parallel at a time"
fi
failed=0
running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "$parallel" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  run_one "$t" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done

printf '%-14s %12s %8s  %s\n' target executions exec/s result
for t in "${targets[@]}"; do cat "build-fuzz/logs/$t.result"; done
exit $failed
