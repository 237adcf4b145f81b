#!/bin/sh
# Runs a test program under Wine in a prefix that lives inside the build tree.
: "${WINEPREFIX:=$(pwd)/wineprefix}"
case "$WINEPREFIX" in /*) ;; *) WINEPREFIX="$(pwd)/$WINEPREFIX" ;; esac
export WINEPREFIX
export WINEDEBUG=-all
export WINEARCH=win32
exec wine "$@"
