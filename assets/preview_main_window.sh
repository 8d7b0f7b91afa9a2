#!/bin/sh
# Mock-up of the main window's labels and boxes over its background picture (places in
# pixels, 15 twips each), to judge by eye that every text stays legible. Needs ImageMagick's
# Pango coder (Debian: libmagickcore-6.q16-6-extra) and fonts-noto-ui-core.
# Usage: sh assets/preview_main_window.sh [out.png]
set -eu
here=$(dirname "$0")
out=${1:-/tmp/qorvel-main-preview.png}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
args=""
n=0
# label X Y W H COLOUR WEIGHT SIZE BACKGROUND TEXT
label() {
  n=$((n + 1))
  /usr/bin/convert -background "$8" -density 96 -size "$3x$4" -define pango:align=right \
    "pango:<span font='Noto Sans Arabic UI $6 $7' foreground='$5'>$9</span>" "$tmp/$n.png"
  args="$args $tmp/$n.png -geometry +$1+$2 -composite"
}
label 140 60 160 20 black normal 7 none ' :وقت ظهور شاشة التذكير كل'
label 46 58 88 21 blue bold 8.5 '#ffffc0' '5'
label 92 81 41 17 red normal 7 '#ffffc0' 'ثانية'
label 46 81 46 17 red normal 7 '#ffffc0' 'دقيقة'
label 138 133 144 20 black normal 7 none ' :   مدة بقاء شاشة التذكير '
label 65 127 68 23 blue bold 8.5 '#ffffc0' '10'
label 37 135 33 17 black normal 7 none ' ثانية'
label 69 189 72 17 black normal 7 none 'حالة البرنامج :'
label 34 202 121 17 '#804000' normal 7 none 'اضغط على زر "تصغير"'
label 129 247 158 23 red bold 8.5 none 'قم بزيارة لموقع البرنامج'
# shellcheck disable=SC2086
/usr/bin/convert "$here/pictures/main_background.png" -crop 300x283+0+0 +repage $args \
  -fill '#e0e0e0' -stroke '#606060' -draw 'roundrectangle 235,185 287,210 4,4' \
  -draw 'roundrectangle 179,185 231,210 4,4' -draw 'rectangle 9,237 86,257' -draw 'rectangle 9,258 86,277' \
  -fill none -draw 'rectangle 6,235 88,278' -fill red -stroke black -draw 'circle 57,195 57,203' -scale 200% "$out"
echo "$out"
