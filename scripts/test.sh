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
"${onTwo[@]}" ctest --test-dir "$top/build" -j 2 --output-on-failure
bash "$top/scripts/qmllint.sh" "$top/build"

cmake -S "$top" -B "$top/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRIN_QT_LAYERS=OFF -DTAVRIN_SANITIZE=ON
cmake --build "$top/build-asan" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  "${onTwo[@]}" ctest --test-dir "$top/build-asan" -j 2 --output-on-failure
