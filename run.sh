#!/usr/bin/env bash
# Installs what is missing, builds an optimised program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMBRIX_TESTS=OFF
cmake --build build-release
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found. Run the program in a virtual one with:"
  echo "  xvfb-run -a -s \"-screen 0 1280x800x24\" $(pwd)/build-release/bin/lumbrix"
  exit 0
fi
exec ./build-release/bin/lumbrix "$@"
