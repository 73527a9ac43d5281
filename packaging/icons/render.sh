#!/bin/sh
# Draws the menu icons at the usual sizes with ImageMagick: the program's own icon
# (ui/main/resources/render.sh) drawn four times larger, then scaled down. Run from this folder
# after changing the picture:   sh render.sh
set -e
IM=/usr/bin/convert
$IM -size 256x256 xc:none -draw 'scale 4,4
  fill "#008000" stroke "#ffff00" stroke-width 3 roundrectangle 2,2 61,61 10,10
  fill none stroke "#ffd700" stroke-width 9 arc 18,16 46,44 180,360
  line 18,30 18,50 line 46,30 46,50
  fill "#806000" stroke none circle 18,38 19.5,38 circle 46,38 47.5,38
  circle 22,22 23.5,22 circle 42,22 43.5,22
  fill "#ff0000" stroke white stroke-width 1
  polygon 32,32 35,41 44,41 37,46 40,56 32,50 24,56 27,46 20,41 29,41' \
  -strip perumoa-256.png
# The sizes the program itself shows are its own pictures.
for size in 16 32 64; do cp ../../ui/main/resources/icon$size.png perumoa-$size.png; done
for size in 22 24 48 128; do $IM perumoa-256.png -resize ${size}x${size} -strip perumoa-$size.png; done
# The icon of the Windows programs and installer (windows/perumoa.ico), with the same pictures.
$IM perumoa-16.png perumoa-24.png perumoa-32.png perumoa-48.png perumoa-64.png perumoa-256.png \
  ../../windows/perumoa.ico
