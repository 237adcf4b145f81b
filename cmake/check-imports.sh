#!/bin/sh
# Fails when the library imports a DLL that is not part of Windows itself.
objdump=$1
dll=$2
allowed="kernel32.dll user32.dll gdi32.dll advapi32.dll shell32.dll ole32.dll oleaut32.dll version.dll
comctl32.dll comdlg32.dll msimg32.dll uxtheme.dll windowscodecs.dll msvcrt.dll shlwapi.dll uuid.dll psapi.dll wbemuuid.dll"
status=0
for name in $("$objdump" -p "$dll" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z'); do
  if echo "$allowed" | tr ' ' '\n' | grep -qx "$name"; then
    echo "ok: $name"
  else
    echo "not a Windows DLL: $name"
    status=1
  fi
done
exit $status
