#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_mixer, SDL2_ttf, freetype, libpng,
# zlib, libwebp's decoder) with emscripten from Debian's own source packages, once, into a cache outside the
# checkout keyed by their versions: emscripten's SDL ports are downloads that fail offline, and
# SDL2's configure alone takes minutes. Prints the prefix. Usage: tools/web_libs.sh
set -euo pipefail

export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
here=$(cd "$(dirname "$0")" && pwd)
sources=(libsdl2=2.26.5+dfsg-1 libsdl2-mixer=2.6.2+dfsg-2 libsdl2-ttf=2.20.1+dfsg-2
  freetype=2.12.1+dfsg-5+deb12u4 libpng1.6=1.6.39-2+deb12u5 zlib=1:1.2.13.dfsg-1
  libwebp=1.2.4-0.2+deb12u1)
# sed reads the whole of emcc's output: a reader that stopped at the first line would make emcc
# fail on a closed pipe now and then, and pipefail with it.
emver=$(emcc --version | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p')
key=$( (echo "$emver ${sources[*]}"; cat "$0") | sha256sum | cut -c1-12)
cache=${STARDOOR_CACHE:-$HOME/.cache/stardoor}
prefix=$cache/emlibs-$emver-$key
# Two checkouts building at once would build into the same prefix: the second waits, then finds
# the libraries done.
mkdir -p "$cache"
exec 9>"$cache/emlibs.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/stardoor-emlibs.XXXXXX")
trap 'rm -rf "$work"' EXIT
log=$work/build.log
echo "Building the browser build's libraries into $prefix (once; a few minutes)" >&2

# No deb-src lines are configured on these machines: a private sources list serves.
mkdir -p "$work/apt/lists/partial" "$work/src"
cat >"$work/apt/sources.list" <<'EOF'
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm-updates main
deb-src http://deb.debian.org/debian-security bookworm-security main
EOF
apt_opts=(-o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o Dir::State::Lists="$work/apt/lists" -o APT::Sandbox::User=root)
apt-get "${apt_opts[@]}" update -qq >>"$log" 2>&1
(cd "$work/src" && apt-get "${apt_opts[@]}" source --download-only "${sources[@]}" >>"$log" 2>&1) || {
  tail -20 "$log" >&2
  exit 1
}
for f in "$work"/src/*.orig.tar.*; do
  case $f in *ft2demos* | *ft2docs* | *.asc) continue ;; esac
  tar -xf "$f" -C "$work/src"
done

rm -rf "$prefix"
mkdir -p "$prefix"
jobs=$(nproc 2>/dev/null || echo 2)
# Emscripten's own sysroot holds an SDL2 config of its ports: look only in our prefix.
common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
  -DCMAKE_C_FLAGS=-O2 -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)
build() {
  local name=$1 dir=$2
  shift 2
  echo "  $name" >&2
  emcmake cmake -S "$dir" -B "$work/b-$name" "${common[@]}" "$@" >>"$log" 2>&1 &&
    cmake --build "$work/b-$name" -j "$jobs" >>"$log" 2>&1 &&
    cmake --install "$work/b-$name" >>"$log" 2>&1 || {
    tail -30 "$log" >&2
    exit 1
  }
}
src=$work/src
# zlib's CMake file wants sources the Debian tarball leaves out; its own configure serves.
echo "  zlib" >&2
(cd "$(echo "$src"/zlib-*)" && emconfigure ./configure --static --prefix="$prefix" &&
  emmake make -j "$jobs" libz.a && emmake make install) >>"$log" 2>&1 || {
  tail -30 "$log" >&2
  exit 1
}
build libpng "$(echo "$src"/libpng-*)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
  -DSKIP_INSTALL_EXECUTABLES=ON
# freetype takes our zlib: its own copy would clash with it at the link.
build freetype "$(echo "$src"/freetype-*)" -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix" \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2 "$(echo "$src"/SDL2-2*)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_THREADS=OFF
build sdl2_mixer "$(echo "$src"/SDL2_mixer-*)" -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF
build sdl2_ttf "$(echo "$src"/SDL2_ttf-*)" -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
  -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF \
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
# The browser's atlas pages are lossless WebP: only the decoder, no tools.
build libwebp "$(echo "$src"/libwebp-*)" -DWEBP_ENABLE_SIMD=OFF -DWEBP_BUILD_ANIM_UTILS=OFF \
  -DWEBP_BUILD_CWEBP=OFF -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF \
  -DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_EXTRAS=OFF \
  -DWEBP_BUILD_WEBP_JS=OFF -DWEBP_BUILD_LIBWEBPMUX=OFF
touch "$prefix/.complete"
echo "$prefix"
