#!/usr/bin/env bash
# Shared by ./play and ./test: installs the Debian packages the build needs, then configures
# and builds into build/. Usage: tools/setup.sh [extra packages...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
  nlohmann-json3-dev librsvg2-dev libcairo2-dev libpugixml-dev libpng-dev libwebp-dev
  libgtest-dev libgmock-dev libbenchmark-dev python3
  librsvg2-bin dpkg-dev file "$@")

tools/install.sh "${packages[@]}"

preset=${STARDOOR_PRESET:-default}
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
