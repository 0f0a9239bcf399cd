#!/bin/sh
# Runs both fuzz targets at once for the given seconds: run-fuzz.sh BUILD SECONDS [libFuzzer flags].
# Each grows its own corpus in BUILD/corpus/<target> from the seeds in
# fuzz/corpus, with the tokens of fuzz/download.dict, and keeps what it finds
# in fuzz/findings/<target>; its log is BUILD/fuzz-<target>.log. While they
# run, each target's latest figures (executions, coverage, findings) are
# printed every PROGRESS_SECONDS (30 unless set).
set -eu
build=$1
seconds=$2
shift 2
every=${PROGRESS_SECONDS:-30}
targets="translate load"
pids=""
for t in $targets; do
  mkdir -p "$build/corpus/$t" "fuzz/findings/$t"
  "./$build/fuzz/fuzz_$t" -max_total_time="$seconds" -artifact_prefix="fuzz/findings/$t/" -print_final_stats=1 \
    -dict=fuzz/download.dict "$@" "$build/corpus/$t" fuzz/corpus > "$build/fuzz-$t.log" 2>&1 &
  pids="$pids $!"
done

# The last status line of a target's log (libFuzzer's "#<runs> ... cov: ...")
# and the count of its findings.
progress() {
  for t in $targets; do
    line=$(grep -E '^#[0-9]+' "$build/fuzz-$t.log" 2>/dev/null | tail -1 || true)
    found=$(find "fuzz/findings/$t" -type f | wc -l)
    echo "fuzz_$t: ${line:-starting} | findings: $found"
  done
}

running() {
  for p in $pids; do
    if kill -0 "$p" 2>/dev/null; then return 0; fi
  done
  return 1
}

echo "Fuzzing for $seconds s; logs in $build/fuzz-<target>.log"
waited=0
while running; do
  sleep 1
  waited=$((waited + 1))
  if [ $((waited % every)) -eq 0 ]; then
    echo "-- after ${waited} s"
    progress
  fi
done

status=0
for p in $pids; do wait "$p" || status=1; done
for t in $targets; do
  echo "== fuzz_$t"
  grep -E '^#[0-9]+' "$build/fuzz-$t.log" | tail -1 || true
  grep -E '^stat::' "$build/fuzz-$t.log" || true
  ls "fuzz/findings/$t"
done
exit $status
