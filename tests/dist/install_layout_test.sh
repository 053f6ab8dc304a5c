#!/bin/sh
# An install into a fresh prefix puts every file where a desktop looks for it.
set -eu
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

missing=0
for file in \
    games/kriblo \
    share/applications/org.example.Kriblo.desktop \
    share/metainfo/org.example.Kriblo.metainfo.xml \
    share/icons/hicolor/scalable/apps/kriblo.svg \
    share/icons/hicolor/16x16/apps/kriblo.png \
    share/icons/hicolor/22x22/apps/kriblo.png \
    share/icons/hicolor/24x24/apps/kriblo.png \
    share/icons/hicolor/32x32/apps/kriblo.png \
    share/icons/hicolor/48x48/apps/kriblo.png \
    share/icons/hicolor/64x64/apps/kriblo.png \
    share/icons/hicolor/128x128/apps/kriblo.png \
    share/icons/hicolor/256x256/apps/kriblo.png \
    share/man/man6/kriblo.6.gz \
    share/doc/kriblo/copyright \
    share/doc/kriblo/changelog.gz
do
    if [ ! -s "$prefix/$file" ]; then
        echo "missing: $file"
        missing=1
    fi
done
[ -x "$prefix/games/kriblo" ] || { echo "games/kriblo is not executable"; missing=1; }
# Each PNG really has the size its folder promises.
for png in "$prefix"/share/icons/hicolor/*x*/apps/kriblo.png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    if ! file "$png" | grep -q "${size%x*} x ${size#*x}"; then
        echo "wrong size: $png: $(file -b "$png")"
        missing=1
    fi
done
[ "$missing" -eq 0 ] && echo "all $(find "$prefix" -type f | wc -l) files in place"
exit "$missing"
