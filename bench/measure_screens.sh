#!/usr/bin/env bash
# Peak memory (VmHWM) of the whole game process per screen, each screen reached as a player
# reaches it: the title, a click on it, then "continue" on the main menu with a saved game
# already in the store folder. The saved game is written by the game itself: a headless play
# script of `given` lines run on that folder (docs/PLAY_SCRIPTS.md), so the store format is
# never written here. Every screen in a 960x540 window and full screen at 1920x1080 under
# Xvfb, beside the bare SDL2 program (bench/bare_sdl.cpp) with its music playing as the game's
# does; then the headless whole-game script's CPU time and peak at both sizes (`--scale`), and
# the same runner's peak on the largest single screen, so that growth with the journey shows.
# A screen's entry time is the game's own "tap to picture" line after the continue click: from
# the click to the first picture of the screen on the display.
#
#   bench/measure_screens.sh [RUNS]
#
# Env: BUILD (default build), XVFB_DISPLAY (default: an Xvfb of its own on a free display,
# since a shared server may come and go with other runs), SETTLE seconds on a screen before
# its peak is read (default 3), SHOTS=DIR keeps a screenshot of every case there, to check
# that each click landed where it should. Needs Xvfb, xdpyinfo, xdotool and xwd (installed
# with apt-get when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
settle=${SETTLE:-3}
build=${BUILD:-build}
disp=${XVFB_DISPLAY:-}

if ! command -v Xvfb >/dev/null || ! command -v xdpyinfo >/dev/null ||
   ! command -v xdotool >/dev/null || ! command -v xwd >/dev/null; then
  apt-get install -y xvfb x11-utils x11-apps xdotool >/dev/null
fi
cmake --build "$build" --target stardoor bare_sdl -j6 >/dev/null 2>&1 ||
  echo "warning: build failed; measuring the programs already in $build" >&2

xvfb_pid=
work=$(mktemp -d)
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
if [ -z "$disp" ]; then
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  disp=:$(head -1 "$work/display")
fi
export DISPLAY=$disp SDL_AUDIODRIVER=dummy
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
screen=$(xdpyinfo | awk '/dimensions:/ {d = $2} END {print d}')
[ "$screen" = 1920x1080 ] || echo "warning: display $disp is $screen, so full screen is not 1920x1080" >&2

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
hwm_kb() { awk '/^VmHWM/ {print $2}' "/proc/$1/status"; }

# The saved games, one per screen: the lines a play script would start with.
declare -A given
given[scene01]='given screen scene01'
given[scene06]='given screen scene06'
given[puzzle13]='given item sword lamp no_access
given item smallkey used
given puzzle p12 p14 solved
given puzzle p13 access
given screen puzzle13'
# The final chamber holds the most art of any screen.
given[scene12]='given item acid used
given puzzle p14 access
given screen scene12'
# "intro": a new game from the main menu, its opening pages over scene01.
screens=(title menu intro scene01 scene06 puzzle13 scene12)

# store NAME: a store folder holding the saved game of screen NAME (none for title and menu).
store() {
  local dir=$work/store-$1
  rm -rf "$dir"; mkdir -p "$dir"
  if [ -n "${given[$1]:-}" ]; then
    printf '%s\n' "${given[$1]}" >"$work/$1.play"
    "$build/stardoor" --headless --script "$work/$1.play" --store-dir "$dir" >/dev/null
  fi
  echo "$dir"
}

# click PID SCALE X Y: a click at stage point X,Y of the game's window, the stage at SCALE
# window pixels per unit (1 in the 960x540 window, 2 full screen).
click() {
  local win
  win=$(xdotool search --pid "$1" | tail -1)
  xdotool mousemove --window "$win" $(($3 * $2)) $(($4 * $2)) click 1
}

# run MODE NAME: one run of screen NAME in MODE (window or full); appends the peak in kB.
run() {
  local mode=$1 name=$2 dir err pid scale=1 args=()
  dir=$(store "$name")
  [ "$mode" = full ] && { scale=2; args=(--fullscreen); }
  err=$work/$mode-$name.err
  STARDOOR_TRACE_FIRST_FRAME=1 STARDOOR_LAUNCH_NS=$(date +%s%N) \
    "$build/stardoor" "${args[@]}" --store-dir "$dir" 2>"$err" >/dev/null &
  pid=$!
  for _ in $(seq 600); do grep -qs '^ready ' "$err" && break; sleep 0.05; done
  if ! grep -q '^ready ' "$err"; then
    echo "$mode $name: not ready within 30 s, run left out:" >&2; cat "$err" >&2
    kill "$pid" 2>/dev/null || true; return 0
  fi
  sleep 0.5
  if [ "$name" != title ]; then
    click "$pid" "$scale" 480 270   # the title opens the main menu, and its music
    sleep 1.5
  fi
  if [ -n "${given[$name]:-}" ]; then
    click "$pid" "$scale" 480 342   # continue the saved game
  elif [ "$name" = intro ]; then
    click "$pid" "$scale" 480 264   # a new game
  fi
  sleep "$settle"
  if [ -n "${given[$name]:-}" ] || [ "$name" = intro ]; then
    awk '/^tap to picture / {t = $4} END {if (t != "") print t}' "$err" >>"$work/entry-$mode-$name"
  fi
  if [ -n "${SHOTS:-}" ]; then
    mkdir -p "$SHOTS"
    xwd -root -silent | convert xwd:- "$SHOTS/$mode-$name.png" 2>/dev/null || true
  fi
  hwm_kb "$pid" >>"$work/$mode-$name"
  kill -TERM "$pid"; wait "$pid" 2>/dev/null || true
}

run_bare() {
  local err=$work/bare.err pid
  STARDOOR_TRACE_FIRST_FRAME=1 STARDOOR_LAUNCH_NS=$(date +%s%N) \
    "$build/bench/bare_sdl" --music "$build/assets/sounds/LOOP.ogg" 2>"$err" >/dev/null &
  pid=$!
  for _ in $(seq 600); do grep -qs '^first ' "$err" && break; sleep 0.05; done
  sleep "$settle"
  hwm_kb "$pid" >>"$work/bare"
  kill -TERM "$pid"; wait "$pid" 2>/dev/null || true
}

# headless SCALE SCRIPT OUT: a headless run of SCRIPT at SCALE; appends its user + system CPU
# seconds and its peak in kB (from time -v) to OUT.
headless() {
  local dir=$work/store-headless
  rm -rf "$dir"; mkdir -p "$dir"
  if ! /usr/bin/time -v "$build/stardoor" --headless --scale "$1" --script "$2" \
    --store-dir "$dir" >"$work/headless.out" 2>"$work/headless.err"; then
    echo "headless --scale $1 $2 failed, run left out:" >&2; cat "$work/headless.out" >&2
    return 0
  fi
  awk -F': ' '/User time/ {u = $2} /System time/ {s = $2} /Maximum resident/ {m = $2}
              END {printf "%.2f %d\n", u + s, m}' "$work/headless.err" >>"$3"
}

# The whole game, and beside it the largest screen alone, reached the same way (the main menu,
# then continue), in the same runner.
cat >"$work/alone-scene12.play" <<EOF
${given[scene12]}
tap title_screen
tap load_game_btn
expect scene scene12
wait 3
EOF
run_journey() {
  for scale in 1 2; do
    headless "$scale" tests/play/journey_whole_game.play "$work/journey-$scale"
    headless "$scale" "$work/alone-scene12.play" "$work/single-$scale"
  done
}

for _ in $(seq "$runs"); do
  run_bare
  for mode in window full; do
    for name in "${screens[@]}"; do run "$mode" "$name"; done
  done
  run_journey
done

mb() { median | awk '{printf "%.1f", $1 / 1024}'; }
bare=$(mb <"$work/bare")
echo "medians of $runs runs; peak memory (VmHWM) in MB, ${settle} s on each screen"
printf '%-26s %10s\n' "bare SDL2 (bench/bare_sdl)" "$bare"
printf '%-12s %14s %10s %18s\n' screen "960x540 window" "x bare" "1920x1080 full"
for name in "${screens[@]}"; do
  w=$(mb <"$work/window-$name"); f=$(mb <"$work/full-$name")
  printf '%-12s %14s %10s %18s\n' "$name" "$w" "$(awk -v a="$w" -v b="$bare" 'BEGIN {printf "%.2f", a / b}')" "$f"
done
echo "entry (tap to picture after continue), s: median of $runs runs"
for name in "${screens[@]}"; do
  [ -s "$work/entry-window-$name" ] || continue
  printf '%-12s %14s %10s %18s\n' "$name" "$(median <"$work/entry-window-$name")" "" \
    "$(median <"$work/entry-full-$name")"
done
for scale in 1 2; do
  printf 'headless --scale %s: whole game %s s CPU, peak %s MB; scene12 alone peak %s MB\n' "$scale" \
    "$(awk '{print $1}' "$work/journey-$scale" | median)" \
    "$(awk '{print $2}' "$work/journey-$scale" | mb)" "$(awk '{print $2}' "$work/single-$scale" | mb)"
done
echo "runs (kB):"
echo "  bare: $(tr '\n' ' ' <"$work/bare")"
for f in journey-1 single-1 journey-2 single-2; do echo "  $f: $(tr '\n' ' ' <"$work/$f")"; done
for mode in window full; do
  for name in "${screens[@]}"; do echo "  $mode $name: $(tr '\n' ' ' <"$work/$mode-$name")"; done
done
