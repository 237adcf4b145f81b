#!/bin/sh
# Sets up the machine, builds the plug-in and runs the demo host on a sample cutting list under Wine.
set -e
cd "$(dirname "$0")/.."
./tools/setup.sh
./tools/build-win32.sh
. ./tools/wine-env.sh
workbook=${1:-tests/fixtures/cutting-lists/layout-a.xlsx}
wine build/win32/bin/ArdenoDemo.exe "Z:$(pwd)/build/win32/bin/Ravlo.dll" "Z:$(realpath "$workbook")"
