#!/bin/sh
# Instructions per turn of the event loop while the game plays at 40 ms,
# counted by callgrind, and of them those in the tick's own handling: the
# step, its change found and shown. The tick's share counts the same
# whatever else the machine is doing; the whole turn grows on a machine
# so busy that the game misses ticks, as the event loop then waits and
# polls more for each. Start-up is left out: the counters are zeroed once
# the game plays. The X server's share is not seen here; the bench's
# rounds count it.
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
        if (index($0, "QtSystemTimer::tick()") > 0)
            ticks[id] = 1
        step = /^cfn=/ && (id in steps)
        tick = /^cfn=/ && (id in ticks)
        next
    }
    # A call is followed by the line giving what it cost, callees included.
    tickCost {
        spent += $2
        tickCost = 0
    }
    /^calls=/ {
        if (step) {
            split($1, count, "=")
            turns += count[2]
        }
        tickCost = tick
        step = 0
        tick = 0
    }
    END {
        if (turns == 0) {
            print "no turns counted"
            exit 1
        }
        printf "%.0f instructions per turn, over %d turns; %.0f of them in the tick itself\n", total / turns, turns,
            spent / turns
    }
' "$dump"
