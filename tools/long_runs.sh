#!/usr/bin/env bash
# The long runs that docs/RELIABILITY.md records, each with its size:
#   tools/long_runs.sh fuzz [INPUTS]    every reader's fuzz target for INPUTS inputs (1000000)
#   tools/long_runs.sh kills [COUNT]    the kill test with COUNT kills (1000)
#   tools/long_runs.sh monkey [STEPS]   the monkey under the sanitizers, STEPS steps (100000)
# JOBS (default 6) sets the processes a run may use at once; FUZZ_TARGETS picks some of
# store, script and manifest. Builds what it runs first.
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-}
jobs=${JOBS:-6}
root=$PWD

case "$what" in
  fuzz)
    inputs=${2:-1000000}
    tools/install.sh clang libclang-rt-14-dev
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz -j "$jobs"
    per=$(((inputs + jobs - 1) / jobs))
    for name in ${FUZZ_TARGETS:-store script manifest}; do
      out=build-fuzz/long/$name
      rm -rf "$out" && mkdir -p "$out/found"
      start=$(date +%s)
      # Each job fuzzes its share; they share what they find through the folder.
      (cd "$out" && "$root/build-fuzz/tests/fuzz/fuzz_$name" -runs="$per" -jobs="$jobs" \
        -workers="$jobs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$root/$out/crash-" found "$root/tests/fuzz/corpus/$name" \
        >/dev/null 2>&1) || true
      runs=$(cat "$out"/fuzz-*.log | sed -n 's/^stat::number_of_executed_units: *//p' |
        awk '{s += $1} END {print s + 0}')
      crashes=$(find "$out" -maxdepth 1 -name 'crash-*' | wc -l)
      echo "$name: $runs inputs in $(($(date +%s) - start)) s, $(ls "$out/found" | wc -l) new" \
        "corpus files, $crashes crashes"
      ((crashes == 0)) || exit 1
    done
    ;;
  kills)
    cmake --build build -j "$jobs" --target game_tests stardoor
    STARDOOR_KILLS=${2:-1000} build/tests/game_tests --gtest_filter='KillWhileSaving.*'
    ;;
  monkey)
    steps=${2:-100000}
    cmake --preset asan >/dev/null
    cmake --build --preset asan -j "$jobs"
    # The suite's monkey plays 80 sessions' worth of steps (the new game ten).
    STARDOOR_MONKEY_STEPS=$(((steps + 79) / 80)) SDL_AUDIODRIVER=dummy \
      LSAN_OPTIONS=suppressions=$PWD/cmake/lsan.supp \
      ctest --test-dir build-asan -j "$jobs" -R Monkey --output-on-failure
    ;;
  *)
    sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
    ;;
esac
