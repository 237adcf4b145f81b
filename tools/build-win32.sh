#!/bin/sh
# Builds the 32-bit Windows product and its tests.
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build/win32 -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake >/dev/null
cmake --build build/win32 -j "$(nproc)"
