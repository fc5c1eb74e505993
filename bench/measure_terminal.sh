#!/usr/bin/env bash
# Measures a quiz program in a real terminal (a tmux pane): CPU used while it
# waits for a key, time from Esc or X to the end of the process, and the
# bytes it sends to the terminal for each change of screen.
#
#   bench/measure_terminal.sh [program] [seconds idle]   (default africa, 20)
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-africa}
idle=${2:-20}
binary=build/programs/$program
[ -x "$binary" ] || { echo "build first: cmake --workflow --preset default" >&2; exit 1; }

socket=geovanta-measure-$$
out=$(mktemp -d)
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$out"' EXIT
t() { tmux -L "$socket" "$@"; }

start() {
  # The shell waits for the pipe to be in place, then becomes the program.
  t -f /dev/null new-session -d -x 80 -y 25 "sleep 0.5; exec $binary"
  pid=$(t display -p '#{pane_pid}')
  t pipe-pane -o "cat >> $out/sent"
  sleep 1
}
cpu_ns() { awk '{print $1}' "/proc/$pid/schedstat"; }
sent() { stat -c %s "$out/sent" 2>/dev/null || echo 0; }
settle() { sleep 0.4; }

# Bytes sent for one step.
step() {
  local label=$1; shift
  local before
  before=$(sent)
  t send-keys "$@"
  settle
  printf '  %-34s %6d bytes\n' "$label" $(($(sent) - before))
}

ms_until_gone() {
  local t0 t1
  t0=$(date +%s%N)
  t send-keys "$1"
  # Ended means exited: a zombie that tmux has yet to reap counts as gone.
  while [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null || echo gone)" != gone ] &&
    [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" != Z ]; do sleep 0.001; done
  t1=$(date +%s%N)
  echo $(((t1 - t0) / 1000000))
}

echo "$program in an 80x25 tmux pane"
start
echo "Bytes sent to the terminal:"
printf '  %-34s %6d bytes\n' "introduction screen" "$(sent)"
step "any key: first question screen" a
step "an ignored key at a question" 0
step "an answer: verdict and panel" 5
step "an ignored key at the panel" Escape
step "space bar: next question screen" Space

c0=$(cpu_ns); sleep "$idle"; c1=$(cpu_ns)
awk -v ns=$((c1 - c0)) -v s="$idle" \
  'BEGIN { printf "CPU while waiting at a question for %d s: %.3f ms, %.4f %% of a core\n", s, ns / 1e6, ns / (s * 1e7) }'

echo "Esc at a question to end of process: $(ms_until_gone Escape) ms"
t kill-server 2>/dev/null || true
start
t send-keys a; settle; t send-keys 5; settle
echo "X at the panel to end of process: $(ms_until_gone X) ms"
