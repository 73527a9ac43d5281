#!/bin/sh
# Draws the window pictures with ImageMagick. Run from this folder after changing a picture:
#   sh render.sh
set -e
IM=/usr/bin/convert

# Program icon: a horseshoe with a red star on the dark green ground.
$IM -size 64x64 xc:none \
  -fill '#008000' -stroke '#ffff00' -strokewidth 3 -draw 'roundrectangle 2,2 61,61 10,10' \
  -fill none -stroke '#ffd700' -strokewidth 9 -draw 'arc 18,16 46,44 180,360' \
  -draw 'line 18,30 18,50' -draw 'line 46,30 46,50' \
  -fill '#806000' -stroke none -draw 'circle 18,38 19.5,38' -draw 'circle 46,38 47.5,38' \
  -draw 'circle 22,22 23.5,22' -draw 'circle 42,22 43.5,22' \
  -fill '#ff0000' -stroke white -strokewidth 1 \
  -draw 'polygon 32,32 35,41 44,41 37,46 40,56 32,50 24,56 27,46 20,41 29,41' \
  icon64.png
$IM icon64.png -resize 32x32 icon32.png
$IM icon64.png -resize 16x16 icon16.png

# Forecast button: a crystal ball on its stand.
$IM -size 48x48 xc:none \
  -fill '#804000' -stroke '#402000' -strokewidth 1 -draw 'polygon 12,44 36,44 31,36 17,36' \
  -fill '#8080ff' -stroke '#2020a0' -strokewidth 2 -draw 'circle 24,20 24,3' \
  -fill '#c0c0ff' -stroke none -draw 'circle 18,13 18,8' \
  -fill white -draw 'circle 17,12 17,10' \
  -fill '#ffff00' -draw 'polygon 28,18 29.5,22 34,22 30.5,24.5 32,29 28,26 24,29 25.5,24.5 22,22 26.5,22' \
  forecast.png

# Picture1: the home straight with the rail and the winning post.
$IM -size 280x56 gradient:'#80c0ff'-'#e0f0ff' \
  -fill '#00a000' -draw 'rectangle 0,30 279,55' \
  -fill '#008000' -draw 'rectangle 0,44 279,55' \
  -stroke white -strokewidth 2 -draw 'line 0,34 279,34' \
  -stroke white -strokewidth 1 \
  -draw 'line 10,28 10,34' -draw 'line 50,28 50,34' -draw 'line 90,28 90,34' -draw 'line 130,28 130,34' \
  -draw 'line 170,28 170,34' -draw 'line 210,28 210,34' -draw 'line 250,28 250,34' -draw 'line 0,28 279,28' \
  -stroke none -fill '#ff0000' -draw 'rectangle 232,4 238,40' -fill white -draw 'rectangle 232,10 238,16' \
  -draw 'rectangle 232,22 238,28' -fill '#ff0000' -draw 'circle 235,6 235,1' \
  -fill '#ffff00' -draw 'circle 40,12 40,4' \
  -fill '#604020' -draw 'ellipse 120,40 18,6 0,360' -draw 'polygon 134,38 146,28 150,30 140,40' \
  -draw 'line 108,44 104,52' -draw 'line 114,44 112,52' -draw 'line 126,44 130,52' -draw 'line 132,43 138,51' \
  -fill '#ff0000' -draw 'circle 122,31 122,27' \
  -fill '#604020' -draw 'ellipse 70,42 16,5 0,360' -draw 'polygon 82,40 93,31 97,33 88,42' \
  -draw 'line 60,45 57,53' -draw 'line 66,45 64,53' -draw 'line 76,45 80,53' -draw 'line 81,44 86,52' \
  -fill '#0000ff' -draw 'circle 72,34 72,30' \
  picture1.png

# Image1: a four-leaf clover beside "Good Luck!!!".
$IM -size 32x32 xc:none \
  -fill '#00c000' -stroke '#006000' -strokewidth 1 \
  -draw 'circle 11,11 11,4' -draw 'circle 21,11 21,4' -draw 'circle 11,21 11,14' -draw 'circle 21,21 21,14' \
  -stroke '#006000' -strokewidth 2 -draw 'line 16,16 26,31' \
  image1.png
