#!/bin/sh
# The program is handed out as a single .exe: everything it imports must
# come with Windows itself.
# Usage: system_dlls_test.sh OBJDUMP PROGRAM
set -eu
imports=$("$1" -p "$2" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z' | sort)
echo "$imports"
[ -n "$imports" ] || { echo "no imports found" >&2; exit 1; }
status=0
for dll in $imports; do
    case "$dll" in
    kernel32.dll | user32.dll | gdi32.dll | msvcrt.dll | winmm.dll | advapi32.dll | shell32.dll | comctl32.dll) ;;
    *) echo "not a Windows system DLL: $dll" >&2; status=1 ;;
    esac
done
exit "$status"
