#!/usr/bin/env bash
# Builds the browser version into build/web (after tools/setup.sh has built the desktop one,
# whose cooked art it ships): installs emscripten when missing, builds the libraries once into
# the cache (tools/web_libs.sh), then the program with emcmake in build/web-build.
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

tools/install.sh emscripten xz-utils librsvg2-bin  # rsvg-convert draws the home-screen icons
prefix=$(tools/web_libs.sh)
jobs=$(nproc 2>/dev/null || echo 2)
if [ ! -f build/web-build/CMakeCache.txt ]; then
  emcmake cmake -S . -B build/web-build -DCMAKE_BUILD_TYPE=Release \
    -DSTARDOOR_WEB_LIBS="$prefix" -DSTARDOOR_ASSETS="$PWD/build/assets" \
    -DSTARDOOR_WEB_OUT="$PWD/build/web" -DSTARDOOR_WERROR="$([ "${STARDOOR_PRESET:-}" = ci ] && echo ON || echo OFF)" >/dev/null 2>&1 || {
    echo "configuring the browser build failed: emcmake cmake -S . -B build/web-build" >&2
    exit 1
  }
else
  cmake build/web-build -DSTARDOOR_WEB_LIBS="$prefix" >/dev/null
fi
cmake --build build/web-build -j "$jobs"
