#!/usr/bin/env bash
# Runs the built program under a virtual X display and saves pictures of its windows to docs/screenshots/:
# the main window, a reminder in its corner, the settings dialog on each tab, the group chooser, the
# editor and the notification area's tip. The program runs from a temporary copy of the delivered data folder, so the pictures never
# depend on anyone's settings. Usage: tools/screenshots.sh [build-dir [output-folder]]
# Then the same again in English, into en/ of the output folder.
# Needs (tools/setup.sh installs them): Xvfb, openbox, trayer, xdotool, xwininfo, xsetroot, ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
out=$(realpath -m "${2:-docs/screenshots}")
screen_w=1280 screen_h=800

for tool in Xvfb openbox trayer xdotool xwininfo xsetroot import; do
  command -v "$tool" >/dev/null || { echo "screenshots: $tool is missing (run tools/setup.sh)" >&2; exit 1; }
done
[ -x "$build/Qorvel" ] || { echo "screenshots: no $build/Qorvel; build first (tools/setup.sh)" >&2; exit 1; }

# On a private desktop (tools/desktop): a display, a window manager for the frames and a notification area for the
# program to hide in; it ends with the script.
[ -n "${QORVEL_DESKTOP:-}" ] || exec python3 tools/desktop/desktop.py --window-manager -- "$0" "$@"

work=$(mktemp -d /tmp/qorvel-shots.XXXXXX)
program=""  # the running program, if any
cleanup() {
  # A process ended by a signal reports it through wait; that is no failure of the script.
  if [ -n "$program" ]; then kill "$program" 2>/dev/null && wait "$program" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

xsetroot -solid '#3d6b8c'  # a plain blue desktop, after the window manager, which paints the root black

# A portable copy of the program with the delivered data; `background.txt` is given per picture.
portable() {
  rm -rf "$work/app"
  mkdir -p "$work/app"
  cp "$build/Qorvel" "$build/newalert.wav" "$build"/*.so "$work/app/"  # with the modules loaded on first use
  cp -r data/qorvel "$work/app/qorvel"
  printf '%s\r\n' "$1" | iconv -f UTF-8 -t CP1256 >"$work/app/qorvel/background.txt"
  # No quiet after prayers and no occasions: the reminder's picture must not depend on the day and the hour the
  # script runs at.
  printf 'quiet_after_prayer=0\r\noccasion_friday=0\r\noccasion_fast_tomorrow=0\r\noccasion_dhul_hijjah_ten=0\r\n' \
    >"$work/app/qorvel/extras.txt"
  [ -z "${QORVEL_SHOTS_LANGUAGE:-}" ] ||
    printf 'interface_language=%s\r\n' "$QORVEL_SHOTS_LANGUAGE" >>"$work/app/qorvel/extras.txt"
}

start_program() {
  "$work/app/Qorvel" >"$work/program.log" 2>&1 &
  program=$!
}

stop_program() {
  kill "$program"
  wait "$program" || true
  program=""
}

# The active window once it is no longer $1 (a new dialog took the focus).
wait_new_active() {
  local w
  for _ in $(seq 100); do
    w=$(xdotool getactivewindow 2>/dev/null || true)
    [ -n "$w" ] && [ "$w" != "$1" ] && { echo "$w"; return; }
    sleep 0.1
  done
  echo "screenshots: no new window after ${2:-a key}" >&2
  exit 1
}

# The window with its frame, as the X server shows it.
shot() {
  sleep 0.6  # let it finish painting
  # Without the time stamps ImageMagick adds, an unchanged window gives an unchanged file.
  import -silent -define png:exclude-chunks=date,time -frame -window "$1" "$out/$2.png"
  echo "wrote $out/$2.png"
}

mkdir -p "$out"

# The main window, stopped, with a reminder every 5 minutes typed in (a stored interval would start the
# schedule and hide the window).
portable '"1","MS Sans Serif","0","0","10",#FALSE#,#TRUE#'
start_program
main=$(xdotool search --sync --onlyvisible --pid "$program" --name 'Qorvel')
xdotool windowactivate --sync "$main"
xdotool key BackSpace Delete 5  # the interval box has the focus
shot "$main" main-window

# The settings dialog, tab by tab from the one it opens on (Ctrl+S opens it, Ctrl+Tab turns the tab).
xdotool key ctrl+s
dialog=$(wait_new_active "$main" ctrl+s)
for tab in 1 2 3 4 5; do
  shot "$dialog" "settings-$tab"
  xdotool key ctrl+Tab
done
xdotool key Escape
sleep 0.5
xdotool windowactivate --sync "$main"

# The group chooser (Ctrl+A, from a button: the interval box, which has the focus again, keeps Ctrl+A to select
# its number), then the editor of the morning group, which has entries to show: its option stands at 1560, 1665
# twips (104, 111 pixels, 161 x 17), its button at 240, 1515 twips (16, 101, 89 x 33).
xdotool key shift+Tab ctrl+a
chooser=$(wait_new_active "$main" ctrl+a)
shot "$chooser" group-chooser
# In English the chooser is mirrored: x from its right edge.
across() {
  [ -z "${QORVEL_SHOTS_LANGUAGE:-}" ] && { echo "$1"; return; }
  echo $(($(xwininfo -id "$chooser" | awk '/Width/{print $NF}') - $1))
}
xdotool mousemove --window "$chooser" "$(across 184)" 119 click 1
sleep 0.3
xdotool mousemove --window "$chooser" "$(across 60)" 117 click 1
editor=$(wait_new_active "$chooser" "the morning group's button")
shot "$editor" editor
stop_program

# The notification area's tip (the schedule, the next prayer, the Hijri date): the program started from a
# stored interval of 10 minutes hides in the tray at once; the pointer rests on its icon until the tip shows.
portable '"1","MS Sans Serif","0","10","10",#TRUE#,#FALSE#'
start_program
# "x y width height" of the program's shown windows that bypass the window manager, narrower or wider than $1.
unmanaged_windows() {
  local w
  for w in $(xdotool search --pid "$program" 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
      /Width/{w=$NF} /Height/{h=$NF} /IsViewable/{v=1} /Override Redirect State: yes/{o=1}
      END{if (v && o) print x, y, w, h}'
  done
}
icon=""
for _ in $(seq 100); do
  icon=$(unmanaged_windows | awk '$3 <= 48' | head -1)
  [ -n "$icon" ] && break
  sleep 0.1
done
[ -n "$icon" ] || { echo "screenshots: no tray icon appeared" >&2; exit 1; }
read -r x y w h <<<"$icon"
xdotool mousemove --sync $((x + w / 2)) $((y + h / 2))
tip=""
for _ in $(seq 50); do
  tip=$(unmanaged_windows | awk '$3 > 48' | head -1)
  [ -n "$tip" ] && break
  sleep 0.1
done
[ -n "$tip" ] || { echo "screenshots: no tip appeared over the tray icon" >&2; exit 1; }
sleep 0.4
read -r x y w h <<<"$tip"
left=$((x - 24 < 0 ? 0 : x - 24))
import -silent -define png:exclude-chunks=date,time -window root \
  -crop "$((screen_w - left))x$((y + h + 24))+$left+0" +repage "$out/tray-tip.png"
echo "wrote $out/tray-tip.png"
xdotool mousemove 0 $((screen_h / 2))
stop_program

# A reminder: interval 1 second, display 20 seconds, so the schedule starts at once and the first popup
# comes a second later. It is captured at its full height, with the corner of the desktop around it. The
# active group is the morning one cut to a single delivered entry, so each run shows the same text.
portable '"1","MS Sans Serif","0","1","20",#TRUE#,#FALSE#'
printf '2\r\n' >"$work/app/qorvel/option.txt"
sed -n 6p data/qorvel/mor10.txt >"$work/app/qorvel/mor10.txt"
start_program
# "x y width height" of the program's shown borderless windows wider than an icon: the popup.
popup_geometry() {
  local w
  for w in $(xdotool search --pid "$program" 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
      /Width/{w=$NF} /Height/{h=$NF} /IsViewable/{v=1} /Override Redirect State: yes/{o=1}
      END{if (v && o && w > 100) print x, y, w, h}'
  done
}
geometry="" last=""
for _ in $(seq 150); do
  geometry=$(popup_geometry | head -1)
  # At full height it stands still: two equal readings in a row, taller than it starts.
  [ -n "$geometry" ] && [ "$geometry" = "$last" ] && [ "${geometry##* }" -gt 100 ] && break
  last=$geometry
  sleep 0.2
done
[ -n "$geometry" ] || { echo "screenshots: no reminder appeared" >&2; exit 1; }
# From the popup to the screen edges of its corner, with a margin of desktop on the other two sides.
read -r x y w h <<<"$geometry"
margin=48
if ((x + w / 2 > screen_w / 2)); then left=$((x - margin)) right=$screen_w; else left=0 right=$((x + w + margin)); fi
if ((y + h / 2 > screen_h / 2)); then top=$((y - margin)) bottom=$screen_h; else top=0 bottom=$((y + h + margin)); fi
import -silent -define png:exclude-chunks=date,time -window root \
  -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "$out/popup.png"
echo "wrote $out/popup.png (the popup ${w}x${h} at $x,$y)"
stop_program

# The same pictures of the English interface, chosen in extras.txt, in the folder en/.
if [ -z "${QORVEL_SHOTS_LANGUAGE:-}" ]; then
  cleanup
  trap - EXIT
  QORVEL_SHOTS_LANGUAGE=english tools/screenshots.sh "$build" "$out/en"
fi
