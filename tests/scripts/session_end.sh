#!/usr/bin/env bash
# The session's end at a simulated restart, with a stand-in Vorn that at its
# end waits for the flasher it started, as Vorn's exit waits for a flash in
# hand: the flasher hangs, and the session still ends within its bound
# (the flasher and Vorn told to end at once, killed when deaf to it), and
# Vorn's exit status is the result.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
stage="$work/stage"
rundir="$work/run"
source "$top/scripts/system.sh"
trap 'kill -KILL $(session_programs) 2>/dev/null || true; rm -rf "$work"' EXIT
export VORN_TIME_SCALE=0.05

mkdir -p "$stage/function/MCU" "$rundir"
cp "$(command -v sleep)" "$stage/function/MCU/stm32flash"
cat >"$stage/Vorn.in" <<'STANDIN'
#!/usr/bin/env bash
# EXIT_CODE FLASHER(hears|deaf) SELF(hears|deaf)
if [ "$2" = deaf ]; then
  (trap '' TERM; exec ./function/MCU/stm32flash 600) &
else
  ./function/MCU/stm32flash 600 &
fi
flasher=$!
if [ "$3" = deaf ]; then trap '' TERM; else trap 'wait "$flasher"; exit "$1"' TERM; fi
: >started
while :; do sleep 0.1; done
STANDIN

failures=0
while read -r code flasher self expected; do
  what="exit code $code, flasher $flasher, Vorn $self"
  printf '#!/bin/sh\nexec bash ./Vorn.in %s %s %s\n' "$code" "$flasher" "$self" >"$stage/Vorn"
  chmod +x "$stage/Vorn"
  rm -f "$stage/started" "$rundir/machine.log"
  start_control_centre
  wait_until 600 test -e "$stage/started" || { echo "FAILED ($what): the stand-in did not start"; exit 1; }
  status=0
  SECONDS=0; end_session >/dev/null || status=$?; echo "$what: $SECONDS s"
  left=$(session_programs)
  if [ "$status" != "$expected" ] || [ -n "$left" ] || [ -n "$vorn_pid" ] \
    || ! grep -qF "Vorn ended with exit code $expected" "$rundir/machine.log"; then
    echo "FAILED ($what): status $status, expected $expected; still running: ${left:-nothing}"
    cat "$rundir/machine.log"
    failures=$((failures + 1))
  fi
done <<'CASES'
0 hears hears 0
3 hears hears 3
0 deaf hears 0
0 hears deaf 137
CASES
[ "$failures" -eq 0 ] && echo "The session ended in every case"
