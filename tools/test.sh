#!/bin/sh
# Sets up the machine, builds every configuration and runs every test.
set -e
cd "$(dirname "$0")/.."
ROOT=$(pwd)
./tools/setup.sh

jobs=$(nproc)

echo "== native"
cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/native -j "$jobs"
ctest --test-dir build/native --output-on-failure -j "$jobs"

echo "== native with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/native-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRAVLO_SANITIZE=ON >/dev/null
cmake --build build/native-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/native-asan --output-on-failure -j "$jobs"

echo "== win32 under Wine"
./tools/build-win32.sh
. ./tools/wine-env.sh
xvfb-run -a ctest --test-dir build/win32 --output-on-failure -j 4

if ls tests/fuzz/fuzz_*.cpp >/dev/null 2>&1; then
  echo "== fuzz (short fixed runs)"
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRAVLO_FUZZ=ON >/dev/null
  targets=$(for f in tests/fuzz/fuzz_*.cpp; do basename "$f" .cpp; done)
  cmake --build build/fuzz -j "$jobs" --target $targets
  for t in $targets; do
    f=build/fuzz/tests/fuzz/$t
    name=$(basename "$f" | sed 's/^fuzz_//')
    mkdir -p "build/fuzz/corpus-$name"
    log=build/fuzz/$t.log
    if ! "$f" -max_total_time="${RAVLO_FUZZ_SECONDS:-30}" -rss_limit_mb=2048 -timeout=10 \
        "build/fuzz/corpus-$name" "tests/fuzz/corpus/$name" >"$log" 2>&1; then
      tail -40 "$log"
      echo "fuzz target $t failed"
      exit 1
    fi
    tail -2 "$log"
  done
fi
echo "== all tests passed"
