#!/usr/bin/env bash
# Builds Tavrin and runs every test: the whole tree, qmllint over every QML module, then the
# Qt-free layers once more under AddressSanitizer and UndefinedBehaviorSanitizer. It builds with
# every processor and runs the tests on two.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
# The tests run on two processors, as on a small machine, whatever this one has: work that waits
# for other work on a pool as large as the processors fails here as it would there.
if [ "$jobs" -gt 2 ]; then
  two=$(python3 -c 'import os; print(",".join(map(str, sorted(os.sched_getaffinity(0))[:2])))')
  onTwo=(taskset -c "$two")
else
  onTwo=()
fi

cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$top/build" -j "$jobs"

# The tests wait on timers, windows and child processes more than they compute: the sanitizer
# build takes the processor time they leave, at the lowest priority so that it never delays them.
cmake -S "$top" -B "$top/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRIN_QT_LAYERS=OFF -DTAVRIN_SANITIZE=ON
# In a process group of its own, so that a failing test ends the whole build with the script.
set -m
nice -n 19 cmake --build "$top/build-asan" -j "$jobs" > "$top/build-asan/build.log" 2>&1 &
set +m
asan_build=$!
trap 'kill -- -"$asan_build" 2>/dev/null || true' EXIT

"${onTwo[@]}" ctest --test-dir "$top/build" -j 2 --output-on-failure
bash "$top/scripts/qmllint.sh" "$top/build"

if ! wait "$asan_build"; then
  cat "$top/build-asan/build.log"
  echo "test.sh: the sanitizer build failed" >&2
  exit 1
fi
trap - EXIT
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  "${onTwo[@]}" ctest --test-dir "$top/build-asan" -j 2 --output-on-failure
