#!/bin/sh
# Imports a cutting list with the demo host as the README's main command does and
# compares what the host received with the expected lines (the due date, which is the
# moment of the import, written as D), and the pictures saved with the expected names.
# demo_import.sh ArdenoDemo.exe expected-lines "picture names" [demo options] workbook
set -e
demo=$1
expected=$2
pictures=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! wine "$demo" --pictures "$work/pictures" "$@" >"$work/out" 2>"$work/err"; then
  cat "$work/out" "$work/err"
  exit 1
fi
# A Windows program's text output ends its lines with CR LF.
sed 's/\r$//; s/"due":[0-9][0-9.eE+-]*/"due":D/' "$work/out" | diff "$expected" -
saved=$(cd "$work/pictures" && echo *.png)
if [ "$saved" != "$pictures" ]; then
  echo "pictures saved: $saved; expected: $pictures"
  exit 1
fi
