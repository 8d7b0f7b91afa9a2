#!/bin/sh
# Re-makes every drawn picture, the icon set, the cursor and the alert sound.
# Needs python3, rsvg-convert (librsvg2-bin) and ImageMagick (imagemagick).
set -eu
cd "$(dirname "$0")"
for script in make_popup_background.py make_alert_sound.py make_icons.py make_main_background.py \
              make_corner_screen.py make_link_cursor.py; do
  python3 "$script"
done
