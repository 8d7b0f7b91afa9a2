#!/bin/sh
# Puts 14-pt bold black Arabic text over a popup background, where the popup's text label
# sits (15, 16, 201 x 163 px), to judge legibility by eye. Needs ImageMagick's Pango coder
# (Debian: libmagickcore-6.q16-6-extra) and an Arabic font (fonts-noto-core).
# Usage: sh assets/preview_popup_text.sh [picture] [out.png]
set -eu
here=$(dirname "$0")
pic=${1:-$here/../data/qorvel/bakg/1.jpg}
out=${2:-/tmp/qorvel-popup-preview.png}
text='سبحان الله وبحمده سبحان الله العظيم، حسبي الله لا إله إلا هو عليه توكلت وهو رب العرش العظيم، اللهم صل وسلم على نبينا محمد'
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
/usr/bin/convert -background none -density 96 -size 201x163 -define pango:align=right -define pango:wrap=word \
  "pango:<span font='Noto Naskh Arabic Bold 14' foreground='black'>$text</span>" "$tmp/text.png"
# The popup stretches the picture to 235 x 188 px; the light-yellow frame is 4 px wide at 1 px in.
/usr/bin/convert "$pic" -resize '235x188!' "$tmp/text.png" -geometry +15+16 -composite \
  -fill none -stroke '#ffffc0' -strokewidth 4 -draw 'rectangle 3,3 232,185' -scale 300% "$out"
echo "$out"
