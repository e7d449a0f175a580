#!/usr/bin/env bash
# Builds the Debian package, checks it with Debian's validators, unpacks it into a root of its
# own and plays a script with the program found there, as an installed game: no checkout path,
# no --data-dir, a bare environment. Usage: tools/package_test.sh BUILD SCRIPT.play
set -euo pipefail
build=$1
script=$2
here=$(cd "$(dirname "$0")" && pwd)
deb=$("$here/package.sh" "$build" | tail -n1)
root=$(mktemp -d "${TMPDIR:-/tmp}/stardoor-package-XXXXXX")
trap 'rm -rf "$root"' EXIT
fail() {
  echo "package test: $*" >&2
  exit 1
}

dpkg-deb -x "$deb" "$root/fs"
usr=$root/fs/usr
for f in games/stardoor share/applications/stardoor.desktop share/man/man6/stardoor.6.gz \
  share/icons/hicolor/scalable/apps/stardoor.svg share/doc/stardoor/copyright \
  share/games/stardoor/fonts/fonts.json; do
  [ -e "$usr/$f" ] || fail "the package holds no usr/$f"
done
for size in 16 24 32 48 64 128 256 512; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/stardoor.png
  [ "$(file -b "$png" | grep -o "[0-9]* x [0-9]*")" = "$size x $size" ] || fail "$png is not $size px"
done

# Each validator where it is installed (./test installs them); what they say is shown.
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$usr/share/applications/stardoor.desktop" || fail "desktop-file-validate"
else
  echo "no desktop-file-validate: the menu entry is not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --explain "$usr"/share/metainfo/*.metainfo.xml || fail "appstreamcli"
else
  echo "no appstreamcli: the metadata is not validated"
fi
if command -v lintian >/dev/null; then
  # Errors and warnings fail; an info tag is explained in the README.
  lintian --display-info "$deb" 2>/dev/null | tee "$root/lintian.txt"
  ! grep -q "^[EW]:" "$root/lintian.txt" || fail "lintian has errors or warnings"
else
  echo "no lintian: the package is not checked against Debian's policy"
fi

# The installed program, from a folder of its own, knowing nothing of the checkout.
cp "$script" "$root/game.play"
mkdir -p "$root/home"
run() { (cd "$root" && env -i HOME="$root/home" PATH=/usr/bin:/bin SDL_AUDIODRIVER=dummy "$@"); }
version=$(run "$usr/games/stardoor" --version) || fail "--version failed"
echo "$version"
[[ $version == "stardoor "[0-9]* ]] || fail "--version says '$version'"
run "$usr/games/stardoor" --headless --script game.play --store-dir "$root/store" ||
  fail "the installed program did not play the script"
# --data-dir still comes first: an empty folder is no game.
mkdir -p "$root/empty"
status=0
run "$usr/games/stardoor" --headless --script game.play --data-dir "$root/empty" \
  --store-dir "$root/store" 2>"$root/err.txt" || status=$?
[ "$status" = 2 ] && grep -q "no game files" "$root/err.txt" || fail "--data-dir was not taken first"
echo "the installed package plays"
