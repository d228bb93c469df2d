#!/usr/bin/env bash
# Runs fuzz targets for SECONDS each and prints their executions.
#
#     fuzz/run.sh SECONDS [TARGET …]      (targets: chapters, content, …; default: all)
#     FUZZ_PARALLEL=N fuzz/run.sh …       N targets at a time (default 1)
#
# Each target starts from its seeds (fuzz/corpus/<target>/), the inputs that once broke
# its reader (fuzz/found/<target>/, kept with the fix) and what earlier runs found
# (build-fuzz/corpus/<target>/, where new inputs go). An input that breaks a contract or
# crashes is kept as build-fuzz/artifacts/<target>-crash-…, and the run fails; rerun one
# with build-fuzz/bin/fuzz_<target> FILE. The full output of each target is in
# build-fuzz/logs/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: fuzz/run.sh SECONDS [TARGET …]}
shift
parallel=${FUZZ_PARALLEL:-1}
if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for f in fuzz/fuzz_*.cpp; do t=$(basename "$f" .cpp); targets+=("${t#fuzz_}"); done
fi
for t in "${targets[@]}"; do
  [ -x "build-fuzz/bin/fuzz_$t" ] || { echo "no fuzz target build-fuzz/bin/fuzz_$t (make fuzz-build)"; exit 2; }
done
mkdir -p build-fuzz/artifacts build-fuzz/logs

# One target; its line of the table goes to build-fuzz/logs/<target>.result.
run_one() {
  local t=$1 log=build-fuzz/logs/$1.log rc=0
  local dict=() found=()
  [ -f "fuzz/dict/$t.dict" ] && dict=(-dict="fuzz/dict/$t.dict")
  [ -d "fuzz/found/$t" ] && found=("fuzz/found/$t")
  mkdir -p "build-fuzz/corpus/$t"
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1} \
  UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
    "build-fuzz/bin/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/artifacts/$t-" "${dict[@]}" \
      "build-fuzz/corpus/$t" "fuzz/corpus/$t" "${found[@]}" >"$log" 2>&1 || rc=$?
  local runs speed result=ok
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  [ $rc -eq 0 ] || result="FAILED (exit $rc; see $log)"
  printf '%-10s %12s %8s  %s\n' "$t" "${runs:-?}" "${speed:-?}" "$result" >"build-fuzz/logs/$t.result"
  if [ $rc -ne 0 ]; then
    grep -E -m6 "contract broken|^  [^ ]|ERROR: |SUMMARY: |artifact_prefix|Test unit written" "$log" | sed 's/^/    /' \
      >>"build-fuzz/logs/$t.result" || true
  fi
  return $rc
}

echo "fuzzing ${#targets[@]} targets for $seconds s each, $parallel at a time"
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

printf '%-10s %12s %8s  %s\n' target executions exec/s result
for t in "${targets[@]}"; do cat "build-fuzz/logs/$t.result"; done
exit $failed
