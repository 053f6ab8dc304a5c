#!/bin/sh
# Installs the .deb and starts the installed game until its window appears.
# As root (as in CI) it goes onto this machine through apt-get, which also
# proves its dependencies resolve, and comes off again if it was not there
# before; otherwise it is unpacked into a throwaway root.
set -eu
build_dir=$1
window_check=$2
deb=$(ls "$build_dir"/kriblo_*.deb | head -n 1)

if [ "$(id -u)" -eq 0 ]; then
    was_installed=$(dpkg-query -W -f='${Status}' kriblo 2>/dev/null | grep -c "install ok installed" || true)
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=120 --no-install-recommends "$(realpath "$deb")" >/dev/null
    status=0
    "$window_check" /usr/games/kriblo || status=$?
    if [ "$was_installed" -eq 0 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get remove -y -q -o DPkg::Lock::Timeout=120 kriblo >/dev/null
    fi
    exit "$status"
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
"$window_check" "$root/usr/games/kriblo"
