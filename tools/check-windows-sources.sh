#!/usr/bin/env bash
# Compiles every Windows-only source (src/**/*_windows.cpp) for syntax with Debian's MinGW-w64 cross compiler,
# against the Qt headers of this machine. Qt's headers pick the operating system from the compiler's own
# macros (_WIN32), so the Linux-configured copies serve; nothing is linked, no Windows Qt is needed.
# Installs the cross compiler and Qt's headers when missing. Usage: tools/check-windows-sources.sh
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-missing.sh g++-mingw-w64-x86-64 qt6-base-dev pkg-config
compiler=x86_64-w64-mingw32-g++

qt=$(pkg-config --variable=includedir Qt6Core)
# What Qt's CMake package adds for a Windows build (UNICODE) and what a Windows build of this program
# links, as far as headers go: Core, Gui, Widgets.
flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Werror -fmax-errors=10 -DUNICODE -D_UNICODE -Isrc
       -isystem "$qt" -isystem "$qt/QtCore" -isystem "$qt/QtGui" -isystem "$qt/QtWidgets")

mapfile -t sources < <(git ls-files --cached --others --exclude-standard 'src/*_windows.cpp')
[ ${#sources[@]} -gt 0 ] || { echo "no Windows-only sources found"; exit 1; }
echo "Windows-only sources (${#sources[@]}): ${sources[*]}"
printf '%s\0' "${sources[@]}" | xargs -0 -n1 -P "$(nproc)" "$compiler" "${flags[@]}"
echo "Windows-only sources compile with $compiler"
