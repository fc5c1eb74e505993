#!/usr/bin/env bash
# Every measurement, after a build (cmake --workflow --preset default):
#  - Google Benchmark: buildOptions, a question screen, the engine's whole
#    question cycle, and pastes of growing length through the key decoder;
#  - a million questions on the screen model, with the heap in use and the
#    peak resident size at checkpoints;
#  - a program on a pseudo-terminal: start to first frame, key to frame,
#    bytes per screen, CPU while idle, time from a quit key to the end, big
#    pastes, and signals while output is blocked.
#
#   bench/measure.sh [program] [idle seconds]   (default africa, 10)
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-africa}
idle=${2:-10}
for binary in build/bench/quiz_bench build/bench/long_run build/bench/terminal_measure; do
  [ -x "$binary" ] || { echo "build first: cmake --workflow --preset default" >&2; exit 1; }
done

build/bench/quiz_bench
echo
build/bench/long_run
echo
build/bench/terminal_measure "$program" "$idle"
