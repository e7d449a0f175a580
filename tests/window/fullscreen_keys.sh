#!/usr/bin/env bash
# The real window on a bare X server: F11 and Alt+Enter switch between the window and the whole
# screen, and the next run starts as the last one ended unless --window or --fullscreen says
# otherwise. Skipped (77) where Xvfb, xdotool or xwininfo is missing.
# Usage: fullscreen_keys.sh STARDOOR ASSETS
set -euo pipefail
bin=$1
assets=$2
for tool in Xvfb xdotool xwininfo; do
  command -v "$tool" >/dev/null || {
    echo "no $tool: the keys are not tried"
    exit 77
  }
done
tmp=$(mktemp -d "${TMPDIR:-/tmp}/stardoor-keys-XXXXXX")
xpid="" gpid=""
cleanup() {
  [ -z "$gpid" ] || kill "$gpid" 2>/dev/null || true
  [ -z "$xpid" ] || kill "$xpid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  cat "$tmp/game.txt" >&2 2>/dev/null || true
  exit 1
}

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.txt" &
xpid=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(tr -d ' \n' <"$tmp/display")"

# Starts the game and waits for its window; $w is its id.
start() {
  XDG_CONFIG_HOME=$tmp/cfg SDL_AUDIODRIVER=dummy "$bin" --data-dir "$assets" \
    --store-dir "$tmp/store" "$@" >>"$tmp/game.txt" 2>&1 &
  gpid=$!
  w=""
  for _ in $(seq 300); do
    w=$(xdotool search --onlyvisible --name '^stardoor$' 2>/dev/null | head -n1) || true
    [ -n "$w" ] && return
    sleep 0.1
  done
  fail "no window after $*"
}
stop() {
  kill "$gpid"
  wait "$gpid" || true
  gpid=""
}
geometry() {
  xwininfo -id "$w" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {wd=$NF} /Height:/ {ht=$NF} END {print x, y, wd, ht}'
}
# Waits up to 10 s for the window to be where it should.
expect_at() {
  local now=""
  for _ in $(seq 100); do
    now=$(geometry)
    [ "$now" = "$1" ] && return
    sleep 0.1
  done
  fail "$2: the window is at '$now', not '$1'"
}
full="0 0 1280 720"

start
expect_at "160 90 960 540" "a first run"
xdotool key --window "$w" F11
expect_at "$full" "F11"
xdotool key --window "$w" alt+Return
expect_at "160 90 960 540" "Alt+Enter"
xdotool windowmove "$w" 100 50
expect_at "100 50 960 540" "a move"
xdotool key --window "$w" F11
expect_at "$full" "F11 again"
stop
grep -q '"fullscreen": "yes"' "$tmp/cfg/stardoor/window.json" || fail "full screen not remembered"

start
expect_at "$full" "the run after a full-screen one"
stop
start --window
expect_at "100 50 960 540" "--window"
stop
# --window was for one run only.
start
expect_at "$full" "the run after --window"
xdotool key --window "$w" F11
expect_at "100 50 960 540" "F11 back to the window"
stop
start --fullscreen
expect_at "$full" "--fullscreen"
stop
echo "F11, Alt+Enter and the remembered window work"
