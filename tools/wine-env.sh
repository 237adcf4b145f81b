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
# Windows that no window manager manages: under Xvfb there is none, and for a managed
# window Wine waits two seconds for it to be withdrawn each time a form is hidden.
if ! grep -q '"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null; then
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
  wineserver -w
fi
