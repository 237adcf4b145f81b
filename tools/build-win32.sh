#!/bin/sh
# Builds the 32-bit Windows product and its tests (build directory: $1, default build/win32).
set -e
cd "$(dirname "$0")/.."
dir=${1:-build/win32}
cmake --no-warn-unused-cli -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake >/dev/null
cmake --build "$dir" -j "$(nproc)"
