#!/usr/bin/env bash
# Builds the browser version into build/web (after tools/setup.sh has built the desktop one,
# whose cooked art it ships): installs emscripten when missing, builds the libraries once into
# the cache (tools/web_libs.sh), then the program with emcmake in build/web-build.
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# rsvg-convert draws the home-screen icons, cwebp the title's light picture
tools/install.sh emscripten xz-utils librsvg2-bin webp
prefix=$(tools/web_libs.sh)
jobs=$(nproc 2>/dev/null || echo 2)
# Compiled for size: on a phone's line the program is most of the wait for the title.
small=(-DCMAKE_CXX_FLAGS_RELEASE="-Oz -DNDEBUG")
if [ ! -f build/web-build/CMakeCache.txt ]; then
  emcmake cmake -S . -B build/web-build -DCMAKE_BUILD_TYPE=Release "${small[@]}" \
    -DSTARDOOR_WEB_LIBS="$prefix" -DSTARDOOR_ASSETS="$PWD/build/assets" \
    -DSTARDOOR_WEB_OUT="$PWD/build/web" -DSTARDOOR_WERROR="$([ "${STARDOOR_PRESET:-}" = ci ] && echo ON || echo OFF)" >/dev/null 2>&1 || {
    echo "configuring the browser build failed: emcmake cmake -S . -B build/web-build" >&2
    exit 1
  }
else
  cmake build/web-build -DSTARDOOR_WEB_LIBS="$prefix" "${small[@]}" >/dev/null
fi
# The title's light picture, which the page shows the moment it loads, before the program and
# the title's own art have come over a slow line: the desktop program's title, small and lossy.
title=build/assets/art/screens/title.json light=build/web/title-light.webp
if [ ! -f "$light" ] || [ "$title" -nt "$light" ] || [ build/stardoor -nt "$light" ]; then
  shot=$(mktemp -d)
  printf 'screenshot %s/title.png\n' "$shot" >"$shot/title.play"
  build/stardoor --headless --script "$shot/title.play" --store-dir "$shot/store" >/dev/null
  mkdir -p build/web
  cwebp -quiet -q 55 "$shot/title.png" -o "$light"
  rm -rf "$shot"
fi
cmake --build build/web-build -j "$jobs"
