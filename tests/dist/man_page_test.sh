#!/bin/sh
# The manual page renders without a single warning from man and groff.
set -eu
warnings=$(man --warnings -E UTF-8 -l "$1" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
    echo "$warnings"
    exit 1
fi
man -E UTF-8 -l "$1" 2>/dev/null | grep -q "Punktestand"
echo "man page renders cleanly"
