# Sourced: a 32-bit Wine prefix inside the build tree (build/win32 unless WINEPREFIX is set), created once.
: "${WINEPREFIX:=$(pwd)/build/win32/wineprefix}"
WINEDEBUG=-all
WINEARCH=win32
export WINEPREFIX WINEDEBUG WINEARCH
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w
fi
