#!/usr/bin/env bash
# The session's end at a simulated restart, with a stand-in Vorn that at its
# end waits for the flasher it started, as Vorn's exit waits for a flash in
# hand. Vorn is told to end first; the flasher is not told anything: it is
# left to end its run (longer than the bound Vorn gets), and killed only
# when it still runs past its own bound. The session still ends, and Vorn's
# exit status is the result.
source "$(dirname "$0")/fixture.sh"
# Vorn's bound 1.5 s; the accessory flasher's 30 s.
export VORN_TIME_SCALE=0.05

mkdir -p "$stage/function/MCU"
cp "$(command -v bash)" "$stage/function/MCU/stm32flash"
cat >"$stage/Vorn.in" <<'STANDIN'
#!/usr/bin/env bash
# EXIT_CODE FLASHER(ends|hangs) SELF(hears|deaf)
# (The flasher's shell stays, as it would not for a last command of its own.)
if [ "$2" = ends ]; then flash='sleep 2; : >flashed'; else flash='sleep 600; :'; fi
./function/MCU/stm32flash -c "$flash" &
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
  rm -f "$stage/started" "$stage/flashed" "$rundir/machine.log"
  start_control_centre
  wait_until 600 test -e "$stage/started" || { echo "FAILED ($what): the stand-in did not start"; exit 1; }
  status=0
  SECONDS=0; end_session >/dev/null || status=$?; echo "$what: $SECONDS s"
  left=$(session_programs)
  problem=""
  if [ "$status" != "$expected" ] || [ -n "$left" ] || [ -n "$vorn_pid" ] \
    || ! grep -qF "Vorn ended with exit code $expected" "$rundir/machine.log"; then
    problem="status $status, expected $expected; still running: ${left:-nothing}"
  elif [ "$flasher" = ends ] && { [ ! -e "$stage/flashed" ] \
    || ! grep -qE "stm32flash \([0-9]+\) ended; the session's end waited [0-9.]+ s for it" "$rundir/machine.log"; }; then
    problem="the flasher was cut short"
  elif [ "$flasher" = hangs ] \
    && ! grep -qE "kills .*stm32flash \([0-9]+\): it did not end within its bound, [0-9.]+ s" "$rundir/machine.log"; then
    problem="the hanging flasher was not killed at its bound"
  fi
  if [ -n "$problem" ]; then
    echo "FAILED ($what): $problem"
    cat "$rundir/machine.log"
    failures=$((failures + 1))
  fi
done <<'CASES'
0 ends hears 0
3 ends hears 3
0 ends deaf 137
0 hangs hears 0
CASES
[ "$failures" -eq 0 ] && echo "The session ended in every case"
