#!/usr/bin/env bash
# Runs test programs as on a small, busy machine: pinned to two processors that two busy loops
# each also want, while synced writes keep the disk busy. A test that waits on time instead of on
# its condition, or code that loses an update when a thread is late, fails here.
#
#   scripts/test-loaded.sh [-n ROUNDS] [-b BUILD] TEST...
#
# TEST is a test program's name (tst_listchanges) as CTest knows it; each runs ROUNDS times
# (default 1) through CTest, with its environment and time limit. The exit status is 0 only when
# every run passed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
rounds=1
build="$top/build"
while getopts 'n:b:' option; do
  case $option in
    n) rounds=$OPTARG ;;
    b) build=$OPTARG ;;
    *) echo "usage: $0 [-n ROUNDS] [-b BUILD] TEST..." >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] || { echo "usage: $0 [-n ROUNDS] [-b BUILD] TEST..." >&2; exit 2; }

# The first two processors this shell may use carry the tests and the busy loops; the synced
# writes go to the others when there are any.
read -r two rest < <(python3 -c '
import os
cpus = sorted(os.sched_getaffinity(0))
print(",".join(map(str, cpus[:2])), ",".join(map(str, cpus[2:])) or ",".join(map(str, cpus[:2])))')

scratch=$(mktemp -d)
helpers=()
stop() {
  for pid in "${helpers[@]}"; do kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap stop EXIT
trap 'exit 130' INT TERM

for cpu in ${two//,/ }; do
  for _ in 1 2; do
    setsid taskset -c "$cpu" sh -c 'while :; do :; done' &
    helpers+=($!)
  done
done
for n in 1 2; do
  setsid taskset -c "$rest" sh -c "while :; do dd if=/dev/zero of='$scratch/disk$n' bs=1M count=256 conv=fsync status=none; done" &
  helpers+=($!)
done

passed=0
failed=0
failures=()
for ((round = 1; round <= rounds; round++)); do
  for test in "$@"; do
    log="$scratch/$test.$round.log"
    if taskset -c "$two" ctest --test-dir "$build" -R "^${test}\$" --output-on-failure >"$log" 2>&1 \
        && grep -q '100% tests passed' "$log"; then
      passed=$((passed + 1))
      echo "round $round: $test passed"
    else
      failed=$((failed + 1))
      failures+=("$test (round $round)")
      echo "round $round: $test FAILED"
      cat "$log"
    fi
  done
done

echo "loaded on processors $two: $passed passed, $failed failed"
for f in "${failures[@]}"; do echo "  failed: $f"; done
[ "$failed" -eq 0 ]
