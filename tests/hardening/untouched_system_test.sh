#!/bin/sh
# Under strace, a game played for a few seconds opens no file for writing,
# creates or removes nothing, and connects to nothing but its X display.
set -eu
game=$1
work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Waits up to 30 s, as a busy machine may need, for the command to succeed.
within_30s() {
    for _ in $(seq 600); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
within_30s test -s "$work/display"
display=":$(cat "$work/display")"
mkdir -m 700 "$work/runtime"

# Played once its window is there; the game is ended by the timeout only
# if it never comes.
DISPLAY=$display XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb \
    timeout -s TERM 60 strace -f -qq -o "$work/trace" \
    -e trace=open,openat,openat2,creat,mkdir,mkdirat,unlink,unlinkat,rename,renameat,renameat2,truncate,socket,connect \
    "$game" &
tracer=$!
shown() { DISPLAY=$display xdotool search --name '^Kriblo - Punktestand' >/dev/null 2>&1; }
failed=0
if within_30s shown; then
    DISPLAY=$display xdotool key Up Right space Down Left a
    # Whatever the keys make the game do happens meanwhile; the checks
    # below are all of what must not happen.
    sleep 1
else
    echo "the game's window did not appear; the check would prove little"
    failed=1
fi
kill -TERM "$tracer" 2>/dev/null || true
wait "$tracer" || true

# Calls that failed changed nothing (Qt checks its runtime folder with mkdir).
grep -v ' = -1 ' "$work/trace" > "$work/succeeded" || true
writes=$(grep -E 'open(at2?)?\(' "$work/succeeded" | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND' \
    | grep -v '"/dev/null"' || true)
if [ -n "$writes" ]; then
    echo "opened for writing:"; echo "$writes"; failed=1
fi
changes=$(grep -E '(creat|mkdir|mkdirat|unlink|unlinkat|rename|renameat|renameat2|truncate)\(' "$work/succeeded" || true)
if [ -n "$changes" ]; then
    echo "changed the file system:"; echo "$changes"; failed=1
fi
sockets=$(grep -E 'socket\(' "$work/trace" | grep -v 'AF_UNIX' || true)
if [ -n "$sockets" ]; then
    echo "opened a socket other than a local one:"; echo "$sockets"; failed=1
fi
display_number=${display#:}
peers=$(grep -E 'connect\(' "$work/trace" | grep -v "/tmp/.X11-unix/X$display_number\"" || true)
if [ -n "$peers" ]; then
    echo "connected to something other than its display:"; echo "$peers"; failed=1
fi
opens=$(grep -cE 'open(at2?)?\(' "$work/trace" || true)
connects=$(grep -cE 'connect\(' "$work/trace" || true)
[ "$opens" -gt 0 ] || { echo "strace saw nothing; the check would prove nothing"; failed=1; }
[ "$failed" -eq 0 ] && echo "$opens opens, all for reading; $connects connections, all to display $display"
exit "$failed"
