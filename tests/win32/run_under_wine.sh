#!/bin/sh
# Runs a Windows program under Wine in an X server of its own, so that
# several can run at once.
# Usage: run_under_wine.sh WINE_LOADER WINEPREFIX PROGRAM [ARGUMENT...]
set -eu
loader=$1
export WINEPREFIX="$2"
shift 2
export WINEDEBUG=-all

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; rm -f "$display_file"' EXIT
tries=0
until [ -s "$display_file" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$server" 2>/dev/null; then
        echo "Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.1
done
DISPLAY=:$(head -n 1 "$display_file")
export DISPLAY

status=0
"$loader" "$@" || status=$?
exit "$status"
