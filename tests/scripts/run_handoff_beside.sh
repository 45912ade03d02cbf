#!/usr/bin/env bash
# scripts/run's application update while a Vorn of another run (another
# checkout's, another user's) runs on the machine: the run's PC is one of
# its own, so its update tool waits for its own Vorn and service alone, and
# the update completes while the other runs on.
#   run_handoff_beside.sh BUILD_DIR
source "$(dirname "$0")/run_fixture.sh" "$1"

mkdir -p "$work/elsewhere"
cp "$(command -v sleep)" "$work/elsewhere/Vorn"
"$work/elsewhere/Vorn" 900 &
other=$!
ended_at_end+=("$other")

start_run run
use_display_of_run run
pass_privacy_page
download_and_hand_over
wait_for_console run "handed over to the application update tool" || fail "Vorn did not hand over to the update tool"
wait_until 1200 console_says run "The application update finished" \
  || fail "the update did not finish within 2 min while another run's Vorn (process $other) runs"
! console_says run "$work/elsewhere/Vorn" || fail "the update tool waited for another run's Vorn"
kill -0 "$other" || fail "the other run's Vorn was ended"
wait_for_console run "Vorn runs again" || fail "the run did not go on with the Vorn the update tool started"
press_ctrl_c run
wait_until 1800 run_ended run || fail "the run did not end within 3 min of Ctrl-C"
status=$(run_status run)
[ "$status" -eq 130 ] || fail "the run ended with $status after Ctrl-C, not 130"
echo "The update completed beside another run's Vorn, which runs on"
