#!/bin/sh
# Sets up the machine, builds the plug-in and imports a cutting list with the demo host
# under Wine: ./tools/demo.sh [options] [workbook.xlsx]. Without a workbook it imports a
# sample of the repository. Options (see tools/demo/ArdenoDemo.cpp): --host FILE,
# --no-projects, --language LCID, --pictures DIR, --interactive (the wizard is left to
# you on $DISPLAY; otherwise the demo works it under Xvfb and saves a picture of each
# page, by default in build/demo-pictures).
set -e
here=$(pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
absolute() { case "$1" in /*) echo "$1" ;; *) echo "$here/$1" ;; esac; }

# The options are passed on with their paths made absolute; the workbook goes last.
workbook="$root/tests/fixtures/cutting-lists/layout-a.xlsx"
pictures="$root/build/demo-pictures"
interactive=""
n=$#
while [ "$n" -gt 0 ]; do
  arg=$1
  shift
  n=$((n - 1))
  case "$arg" in
    --host|--language|--pictures)
      [ "$n" -gt 0 ] || { echo "$arg needs a value" >&2; exit 2; }
      value=$1
      shift
      n=$((n - 1))
      case "$arg" in
        --host) set -- "$@" "$arg" "$(absolute "$value")" ;;
        --pictures) pictures=$(absolute "$value") ;;
        *) set -- "$@" "$arg" "$value" ;;
      esac ;;
    --no-projects) set -- "$@" "$arg" ;;
    --interactive) interactive=1; set -- "$@" "$arg" ;;
    -*) echo "unknown option $arg" >&2; exit 2 ;;
    *) workbook=$(absolute "$arg") ;;
  esac
done

cd "$root"
./tools/setup.sh
./tools/build-win32.sh
. ./tools/wine-env.sh
if [ -n "$interactive" ]; then
  wine build/win32/bin/ArdenoDemo.exe "$@" --pictures "$pictures" "$workbook"
else
  # Wine's helper processes end before the display does, so they do not complain of losing it.
  xvfb-run -a -s "-screen 0 1280x1024x24" sh -c 'wine "$@"; status=$?; wineserver -w; exit $status' \
    wine build/win32/bin/ArdenoDemo.exe "$@" --pictures "$pictures" "$workbook"
fi
