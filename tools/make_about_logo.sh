#!/bin/sh
# Draws the about box's logo (80 x 57, transparent background): a stack of three boards of
# a cutting list with a saw's cut line across the top one. The PNG is committed; run this
# again only to change the drawing.
set -e
cd "$(dirname "$0")/.."
out=Plugins/Ravlo/res/AboutLogo.png
convert -size 80x57 xc:none \
  -stroke '#5a3a1a' -strokewidth 1 \
  -fill '#e8c48a' -draw 'polygon 6,40 40,28 74,40 40,52' \
  -fill '#d9a95f' -draw 'polygon 6,40 40,52 40,56 6,44' \
  -fill '#c08a45' -draw 'polygon 40,52 74,40 74,44 40,56' \
  -fill '#f2dcb0' -draw 'polygon 6,26 40,14 74,26 40,38' \
  -fill '#d9a95f' -draw 'polygon 6,26 40,38 40,42 6,30' \
  -fill '#c08a45' -draw 'polygon 40,38 74,26 74,30 40,42' \
  -fill '#ffffff' -draw 'polygon 6,12 40,1 74,12 40,24' \
  -fill '#d9a95f' -draw 'polygon 6,12 40,24 40,28 6,16' \
  -fill '#c08a45' -draw 'polygon 40,24 74,12 74,16 40,28' \
  -stroke '#2f6fb0' -strokewidth 2 -fill none -draw 'line 20,7 58,19' \
  -stroke '#2f6fb0' -strokewidth 1.5 -draw 'line 20,7 24,5' -draw 'line 58,19 54,21' \
  -depth 8 -define png:color-type=6 "$out"
echo "$out"
