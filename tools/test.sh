#!/usr/bin/env bash
# Builds Qorvel (installing what is missing) and runs every test.
# Usage: tools/test.sh [build-dir] [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
shift || true
tools/setup.sh "$build_dir" "$@"
ctest --test-dir "$build_dir" --output-on-failure
