#!/usr/bin/env bash
# Builds the Debian package (cpack -G DEB) and checks it with Debian's own tools: desktop-file-validate on
# the desktop entry, appstreamcli on the metainfo, lintian on the package; then unpacks it into a temporary
# root and starts the program there as its desktop entry does, with an empty home folder.
# Usage: tools/check-package.sh [build-dir]   (installs what is missing, like tools/setup.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

packages=(desktop-file-utils appstream lintian dpkg-dev xvfb xauth xdotool x11-utils openbox trayer python3)
tools/install-missing.sh "${packages[@]}"
# The rest runs on a private desktop (tools/desktop: a display, a window manager, a notification area), where the
# installed program is started at the end as from the application menu.
[ -n "${QORVEL_DESKTOP:-}" ] || exec python3 tools/desktop/desktop.py --window-manager -- "$0" "$@"

tools/setup.sh "$build"
rm -f "$build"/qorvel_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/qorvel_*.deb)
echo "== $deb"
dpkg-deb --field "$deb"

root=$(mktemp -d /tmp/qorvel-package.XXXXXX)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root/fs"

echo "== desktop-file-validate"
desktop-file-validate "$root/fs/usr/share/applications/qorvel.desktop"

echo "== appstreamcli validate"
appstreamcli validate --no-net --explain "$root/fs/usr/share/metainfo/"*.metainfo.xml

echo "== lintian"
# No error and no warning is kept: either fails the check. The informational tags are listed, not fatal.
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb"

echo "== the installed program starts from its desktop entry"
exec_line=$(sed -n 's/^Exec=//p' "$root/fs/usr/share/applications/qorvel.desktop")
mkdir -p "$root/home"
HOME=$root/home XDG_DATA_HOME="" XDG_CONFIG_HOME="" PATH="$root/fs/usr/bin:$PATH" $exec_line >"$root/program.log" 2>&1 &
program=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --pid "$program" --name Qorvel 2>/dev/null) && break
  sleep 0.1
done
kill "$program" 2>/dev/null || true
code=0
wait "$program" || code=$?
[ -n "$window" ] || { echo "no main window" >&2; cat "$root/program.log" >&2; exit 1; }
[ "$code" -eq 0 ] || { echo "exit code $code after SIGTERM" >&2; exit 1; }
folder=$(find "$root/home/.local/share" -name option.txt -printf '%h\n')
[ -n "$folder" ] || { echo "no per-user data folder under $root/home/.local/share" >&2; exit 1; }
echo "ok: main window shown, ended cleanly on SIGTERM, per-user data folder ~/${folder#"$root/home/"}:"
(cd "$folder" && ls)
