#!/bin/sh
# Draws the import wizard's header logo (141 x 55, transparent background): three boards
# of a cutting list fanned out, with the plug-in's name beside them. The PNG is committed;
# run this again only to change the drawing.
set -e
cd "$(dirname "$0")/.."
out=Plugins/Ravlo/res/ImportLogo.png
convert -size 141x55 xc:none \
  -stroke '#5a3a1a' -strokewidth 1 \
  -fill '#e8c48a' -draw 'polygon 4,40 30,30 48,38 22,48' \
  -fill '#d9a95f' -draw 'polygon 4,40 22,48 22,51 4,43' \
  -fill '#c08a45' -draw 'polygon 22,48 48,38 48,41 22,51' \
  -fill '#f2dcb0' -draw 'polygon 6,28 32,18 50,26 24,36' \
  -fill '#d9a95f' -draw 'polygon 6,28 24,36 24,39 6,31' \
  -fill '#c08a45' -draw 'polygon 24,36 50,26 50,29 24,39' \
  -fill '#ffffff' -draw 'polygon 8,16 34,6 52,14 26,24' \
  -fill '#d9a95f' -draw 'polygon 8,16 26,24 26,27 8,19' \
  -fill '#c08a45' -draw 'polygon 26,24 52,14 52,17 26,27' \
  -stroke '#2f6fb0' -strokewidth 1.5 -fill none -draw 'line 14,15 44,15' -draw 'line 14,15 17,12' \
  -stroke none -fill '#2f6fb0' -font DejaVu-Sans-Bold -pointsize 22 -annotate +57+31 'Ravlo' \
  -fill '#7a5a30' -font DejaVu-Sans -pointsize 10 -annotate +59+46 'cutting lists' \
  -depth 8 -define png:color-type=6 "$out"
echo "$out"
