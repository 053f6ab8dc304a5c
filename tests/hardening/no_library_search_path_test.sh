#!/bin/sh
# The game must find its libraries only where the system keeps them, as
# built (what `make run` starts) and as installed. A search path of its own
# costs a failed open per library and directory at every start, and an
# empty entry in it would load a libc.so.6 lying in whatever directory the
# game is started from in place of the system's.
# Usage: no_library_search_path_test.sh PROGRAM BUILD-DIR
set -eu
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$2" --prefix "$prefix" >/dev/null

status=0
for program in "$1" "$prefix/games/kriblo"; do
    paths=$(readelf -d "$program" | grep -E '\((RPATH|RUNPATH)\)' || true)
    if [ -n "$paths" ]; then
        echo "$program carries a library search path:" >&2
        echo "$paths" >&2
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "built and installed: no library search path of their own"
exit "$status"
