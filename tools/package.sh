#!/usr/bin/env bash
# Makes the Debian package from a configured build: BUILD/stardoor_VERSION_ARCH.deb, and the
# screenshots its metadata names in BUILD/screenshots. Usage: tools/package.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
cmake --build "$build" -j "$jobs" --target all screenshots >/dev/null
# CPack works in a folder of its own and leaves the .deb in BUILD.
(cd "$build" && cpack -G DEB --config CPackConfig.cmake >"$build/cpack.log") || {
  cat "$build/cpack.log" >&2
  exit 1
}
deb=$(ls -t "$build"/stardoor_*.deb | head -n1)
echo "$deb"
