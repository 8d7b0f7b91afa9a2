#!/usr/bin/env bash
# Builds Qorvel (installing what is missing) and starts it from the build tree, a portable install.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh build
exec build/Qorvel "$@"
