#!/usr/bin/env bash
# Runs a Windows program in the project's own Wine prefix. `--stop` shuts the prefix down.
set -euo pipefail

WINEPREFIX="$(cd "$(dirname "$0")/.." && pwd)/build/wine"
export WINEPREFIX
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winedbg.exe=d"
export LANG=C.UTF-8 LC_ALL=C.UTF-8 # Wine spells file names in the locale's encoding.
unset DISPLAY

if [[ "$1" == --stop ]]; then
  wineserver --kill || true
  exit
fi

# Wine's background services inherit the output of the program that starts them, and would keep a
# caller's pipe open. So start them apart, and let them stay for the next program.
mkdir -p "$WINEPREFIX"
(
  flock 9
  if wineserver --persistent=20 9>&-; then wineboot 9>&-; fi
) 9>"$WINEPREFIX.lock" </dev/null >/dev/null 2>&1

exec wine "$@"
