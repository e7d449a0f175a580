#!/usr/bin/env bash
# Whole-process measurements under Xvfb: the game on its title screen next to a bare SDL2
# program (bench/bare_sdl.cpp) run the same way. For each, RUNS runs (default 3) and their
# medians of: seconds from launch to the first presented frame (the game's first frame is its
# title picture) and, for the game, to "ready" (start-up done, the title takes taps); CPU in %
# of one core over IDLE seconds (default 10) of the static screen; peak memory (VmHWM).
#
#   bench/measure_window.sh [RUNS] [IDLE]
#
# Rows: the bare program; the game's title (960x540 window); the same with audio that does
# not open; the title full screen at 1920x1080; the main menu (one click on the title) with
# its music playing. The display is 1920x1080 so that the game's full-screen run gets 2x art; the windowed runs
# are 960x540 windows on it. Env: BUILD (default build), XVFB_DISPLAY (default :99), SETTLE seconds before the CPU
# window opens (default 2). Needs Xvfb and xdpyinfo (installed with apt-get when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
idle=${2:-10}
settle=${SETTLE:-2}
build=${BUILD:-build}
disp=${XVFB_DISPLAY:-:99}

if ! command -v Xvfb >/dev/null || ! command -v xdpyinfo >/dev/null || ! command -v xdotool >/dev/null; then
  apt-get install -y xvfb x11-utils xdotool >/dev/null
fi
cmake --build "$build" --target stardoor bare_sdl -j"$(nproc)" >/dev/null 2>&1 ||
  echo "warning: build failed; measuring the programs already in $build" >&2

export DISPLAY=$disp SDL_AUDIODRIVER=dummy
xvfb_pid=
work=$(mktemp -d)
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
if ! xdpyinfo >/dev/null 2>&1; then
  Xvfb "$disp" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi
screen=$(xdpyinfo | awk '/dimensions:/ {d = $2} END {print d}')
[ "$screen" = 1920x1080 ] || echo "warning: display $disp is $screen, so the full-screen row is not 1920x1080" >&2

hz=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }  # utime + stime, all threads
median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# run NAME MARK CMD...: one run; appends "first mark cpu hwm_kb threads" to $work/NAME, where
# MARK is the trace line that ends start-up ("first" for the bare program).
run() {
  local name=$1 mark=$2; shift 2
  local err=$work/$name.err launch pid t0 t1 s0 s1
  launch=$(date +%s%N)
  STARDOOR_TRACE_FIRST_FRAME=1 STARDOOR_LAUNCH_NS=$launch "$@" 2>"$err" >/dev/null &
  pid=$!
  for _ in $(seq 200); do grep -q "^$mark " "$err" && break; sleep 0.05; done
  if ! grep -q "^$mark " "$err"; then
    echo "$name: no '$mark' line within 10 s:" >&2; cat "$err" >&2
    kill "$pid" 2>/dev/null || true; return 1
  fi
  if [ -n "${TAP_TITLE:-}" ]; then
    # A click on the title opens the main menu, where the music loop starts.
    sleep 0.5
    xdotool mousemove --window "$(xdotool search --pid "$pid" | tail -1)" 480 270 click 1
  fi
  sleep "$settle"
  t0=$(cpu_ticks "$pid"); s0=$(date +%s%N)
  sleep "$idle"
  t1=$(cpu_ticks "$pid"); s1=$(date +%s%N)
  local hwm threads
  hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
  threads=$(awk '/^Threads/ {print $2}' "/proc/$pid/status")
  kill -TERM "$pid"; wait "$pid" 2>/dev/null || true
  local first at cpu
  first=$(awk '$1 == "first" {print $3; exit}' "$err")
  at=$(awk -v m="$mark" '$1 == m {print $NF; exit}' "$err")
  cpu=$(awk -v a="$t0" -v b="$t1" -v s0="$s0" -v s1="$s1" -v hz="$hz" \
        'BEGIN {printf "%.2f", 100 * (b - a) / hz / ((s1 - s0) / 1e9)}')
  echo "$first $at $cpu $hwm $threads" >>"$work/$name"
}

store=$work/store
mkdir -p "$store"
for _ in $(seq "$runs"); do
  run bare first "$build/bench/bare_sdl"
  run stardoor ready "$build/stardoor" --store-dir "$store"
  # The same with audio that does not open: how much of the idle cost is the music.
  SDL_AUDIODRIVER=none run silent ready "$build/stardoor" --store-dir "$store"
  # Full screen on a 1920x1080 display: the art is drawn from its 2x pages.
  run full ready "$build/stardoor" --fullscreen --store-dir "$store"
  # The main menu: as static as the title, with the music playing.
  TAP_TITLE=1 run menu ready "$build/stardoor" --store-dir "$store"
done

col() { awk -v c="$1" '{print $c}' "$work/$2" | median; }
echo "machine: $(nproc) cores, $(awk -F': ' '/^model name/ {print $2; exit}' /proc/cpuinfo)"
echo "medians of $runs runs; CPU over ${idle} s of a static screen (resolution $(awk -v i="$idle" -v hz="$hz" 'BEGIN {printf "%.2f", 100 / hz / i}') %)"
printf '%-30s %12s %10s %8s %9s %8s\n' program "first frame" ready "CPU %" "peak MB" threads
for name in bare stardoor silent full menu; do
  label=$name
  [ "$name" = bare ] && label="bare SDL2 (bench/bare_sdl)"
  [ "$name" = stardoor ] && label="stardoor, title"
  [ "$name" = silent ] && label="stardoor, title, no audio"
  [ "$name" = full ] && label="stardoor, title, 1920x1080"
  [ "$name" = menu ] && label="stardoor, main menu, music"
  ready="$(col 2 "$name") s"; [ "$name" = bare ] && ready=-
  printf '%-30s %10s s %10s %8s %9.1f %8s\n' "$label" "$(col 1 "$name")" "$ready" "$(col 3 "$name")" \
    "$(col 4 "$name" | awk '{print $1 / 1024}')" "$(col 5 "$name")"
done
echo "runs (first ready cpu% hwm_kb threads):"
for name in bare stardoor silent full menu; do sed "s/^/  $name: /" "$work/$name"; done
