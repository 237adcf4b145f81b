#!/bin/sh
# Installs whatever the builds and tests need and is missing. Safe to run again.
set -e

need=""
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "ok installed"; }

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
  need="update"
fi

for p in cmake ninja-build g++ clang libclang-rt-14-dev zlib1g-dev googletest \
         g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix libz-mingw-w64-dev \
         wine wine32:i386 xvfb xauth x11-apps imagemagick \
         nlohmann-json3-dev python3 python3-openpyxl python3-xlsxwriter zip; do
  have_pkg "$p" || need="$need $p"
done

if [ -n "$need" ]; then
  $SUDO apt-get update -qq
  pkgs=$(echo "$need" | sed 's/\bupdate\b//')
  if [ -n "$(echo $pkgs)" ]; then
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $pkgs
  fi
fi
