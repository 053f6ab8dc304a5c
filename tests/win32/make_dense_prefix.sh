#!/bin/sh
# Makes a Wine prefix whose screen is set to 192 dots per inch, twice the
# usual, as Windows is at 200 %.
# Usage: make_dense_prefix.sh WINE_LOADER WINEPREFIX
set -eu
here=$(dirname "$0")
"$here/run_under_wine.sh" "$1" "$2" wineboot --init
"$here/run_under_wine.sh" "$1" "$2" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f
