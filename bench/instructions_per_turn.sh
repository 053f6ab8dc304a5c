#!/bin/sh
# Instructions per turn of the event loop while the game plays at 40 ms,
# counted by callgrind, which counts the same whatever else the machine is
# doing. Start-up is left out: the counters are zeroed once the game plays.
# The X server's share is not seen here; the bench's rounds count it.
# Usage: instructions_per_turn.sh KRIBLO_PLAYING [SECONDS]
set -eu
playing=$1
seconds=${2:-20}
work=$(mktemp -d)
trap 'kill "$game" "$server" 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
while [ ! -s "$work/display" ]; do sleep 0.1; done
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
DISPLAY=:$(head -n 1 "$work/display") QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
    valgrind --tool=callgrind --callgrind-out-file="$work/out.%p" "$playing" >"$work/log" 2>&1 &
game=$!
sleep 8
callgrind_control --zero "$game" >/dev/null 2>&1
sleep "$seconds"
callgrind_control --dump "$game" >/dev/null 2>&1
# The dump taken after zeroing is whole once its totals are written.
tries=0
until tail -n 1 "$work"/out.*.1 2>/dev/null | grep -q '^totals:'; do
    tries=$((tries + 1))
    [ "$tries" -lt 300 ] || { echo "callgrind wrote no dump" >&2; exit 1; }
    sleep 0.1
done
dump=$(ls "$work"/out.*.1)
kill -TERM "$game"
wait "$game" 2>/dev/null || true
awk '
    /^summary:/ { total = $2 }
    # Names are given once, as (id) name, and then by their id alone.
    /^c?fn=/ {
        id = $1
        sub(/^c?fn=/, "", id)
        if (index($0, "SnakeGame::StepSnake()") > 0)
            steps[id] = 1
        step = /^cfn=/ && (id in steps)
        next
    }
    /^calls=/ {
        if (step) {
            split($1, count, "=")
            turns += count[2]
        }
        step = 0
    }
    END {
        if (turns == 0) {
            print "no turns counted"
            exit 1
        }
        printf "%.0f instructions per turn, over %d turns\n", total / turns, turns
    }
' "$dump"
