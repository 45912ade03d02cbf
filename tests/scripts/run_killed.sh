#!/usr/bin/env bash
# A run of scripts/run killed (SIGKILL of its shell) leaves its PC's
# programs running; the next run of the PC stops them first as a run's end
# stops them (the EC saving what it holds), says so, and then starts: the
# BIOS that the killed run's EC held is the next run's, and the BIOS that the
# next run sets is what the run after it finds, never overwritten by the
# leftover. A run of a PC that runs is refused, naming the run.
#   run_killed.sh BUILD_DIR
source "$(dirname "$0")/run_fixture.sh" "$1"

# The last line of a run's start names the BIOS its EC holds.
started() {
  wait_for_console "$1" "The simulated PC's BIOS " || fail "run $1 did not start"
}

# The BIOS version set in the run's simulated EC, through its socket.
set_bios() {
  local socket
  socket=$(sed -n 's/^Simulated EC serving \([^ ]*\) .*/\1/p' "$work/$1.out" | tail -n 1)
  VORN_ECSIM_SOCKET=$socket "$stage/sim/ecsimctl" bios-version "$2" >/dev/null || fail "run $1's EC took no BIOS version"
}

stopped_with_ctrl_c() {
  press_ctrl_c "$1"
  wait_until 1800 run_ended "$1" || fail "run $1 did not end within 3 min of Ctrl-C"
  [ "$(run_status "$1")" -eq 130 ] || fail "run $1 did not end with 130"
}

start_run 1
started 1
set_bios 1 1.09
shell=$(run_shell 1)
kill -KILL "$shell"
sockets=$(sed -n 's/^Simulated EC serving \/tmp\/\(vorn-run\.[^/]*\)\/.*/\1/p' "$work/1.out")

start_run 2
started 2
console_says 2 "A run of this PC (process $shell) was killed and left its programs running" \
  || fail "run 2 did not say that it found the killed run's programs"
console_says 2 "The killed run's programs have ended; this run starts" || fail "run 2 did not end the killed run's programs"
[ ! -e "/tmp/$sockets" ] || fail "the killed run's socket folder /tmp/$sockets is still there"
console_says 2 "The simulated PC's BIOS 1.09," || fail "run 2's EC does not hold the BIOS the killed run's EC held"

start_run 3
wait_until 1800 run_ended 3 || fail "a run of the PC that runs was not refused"
[ "$(run_status 3)" -ne 0 ] || fail "the refused run ended with 0"
console_says 3 "runs already: scripts/run (process $(run_shell 2)) runs it" || fail "the refused run did not name the run of the PC"

set_bios 2 1.10
stopped_with_ctrl_c 2
start_run 4
started 4
console_says 4 "The simulated PC's BIOS 1.10," || fail "the BIOS that run 2 saved did not survive"
stopped_with_ctrl_c 4
echo "The killed run's programs were stopped first; the next run's BIOS survives"
