#!/usr/bin/env bash
# Installs what building and testing Qorvel needs on Debian 12 (only what is missing), then configures
# and builds. Usage: tools/setup.sh [build-dir] [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ ccache pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins qt6-translations-l10n libqt6svg6 libcurl4-openssl-dev
  qt6-l10n-tools qt6-tools-dev  # lupdate, lrelease and their CMake commands: the English catalogue (translations/)
  fonts-noto-core fonts-noto-ui-core fonts-hosny-amiri
  libx11-dev libxcb1-dev libxss-dev  # the desktop probe: EWMH on xcb, idle time and screen saver (libXss)
  xvfb xauth x11-utils xdotool xclip trayer python3 python3-aiosmtpd clang-format
  at-spi2-core python3-pyatspi dbus libglib2.0-bin  # the screen-reader test reads the AT-SPI tree on a private
  # session bus (tools/desktop waits for its names with gdbus)
  python3-dbus python3-gi  # the notification tests run a stand-in notification service on that bus
  openbox x11-xserver-utils imagemagick  # tools/screenshots.sh: window frames, a plain desktop, the capture
  wmctrl  # the end-to-end test makes a window full screen under openbox
  faketime  # CI runs the suite once more on a clock inside the quiet after a prayer
)
# Node runs the prayer-times comparison; any Node with npm will do (some ship npm inside their nodejs package).
node=()
command -v node >/dev/null && command -v npm >/dev/null || node=(nodejs npm)
tools/install-missing.sh "${packages[@]}" "${node[@]}"

# The reference libraries of the prayer-times and the Hijri-date comparisons, at the versions their lock files pin.
install_reference() {
  local folder=$1 package=$2 installed
  installed=$(cd "$folder" && PACKAGE="$package" node -e "const f=require('fs');const p=process.env.PACKAGE;
    try{console.log(JSON.parse(f.readFileSync('node_modules/'+p+'/package.json')).version===
      require('./package.json').dependencies[p]?'yes':'no')}catch{console.log('no')}")
  if [ "$installed" != yes ]; then
    (cd "$folder" && npm ci --no-audit --no-fund --loglevel=error)
  fi
}
install_reference tests/prayer/reference adhan
install_reference tests/hijri/reference @tabby_ai/hijri-converter

build_dir=${1:-build}
shift || true
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build_dir"
