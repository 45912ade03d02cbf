#!/usr/bin/env bash
# Ctrl-C on scripts/run's terminal, as a user presses it: it reaches the run
# alone, which stops its programs in order (the update tool first, Vorn
# through its own quit, the service, the daemons, the display last) and
# ends with 130. At the main window (its quit tells the service "last"), and
# during the application update's hand-off while the update tool waits (for
# a VornService of the PC's that the test starts in it), where the tool is
# told to end first.
#   run_ctrl_c.sh BUILD_DIR main_window|handoff
source "$(dirname "$0")/run_fixture.sh" "$1"
row=$2

start_run run
use_display_of_run run
pass_privacy_page
case $row in
  main_window)
    wait_until 1800 page_has_its_data || fail "the main window did not get the service's answers" ;;
  handoff)
    cp "$(command -v sleep)" "$work/VornService"
    start_in_pc "$work/VornService" 600
    download_and_hand_over
    wait_for_console run "now for:" || fail "the run did not say what the update tool waits for"
    ;;
esac
press_ctrl_c run
wait_until 1800 run_ended run || fail "the run did not end within 3 min of Ctrl-C"
status=$(run_status run)
[ "$status" -eq 130 ] || fail "the run ended with $status after Ctrl-C, not 130"
for log in "$rundir/vorn.log" "$stage/VornAppUpdateLog.txt"; do
  ! grep -qF "X11 connection broke" "$log" 2>/dev/null || fail "the display ended before the program of $log"
done
console_says run "Ctrl-C: the run stops what it started, in order" || fail "the run did not say what Ctrl-C does"
case $row in
  main_window)
    console_says run "Vorn ended with exit code 0" || fail "Vorn did not end with 0"
    grep -qF '\"data\":\"last\"' "$rundir/scm/state/log/VornService.log" \
      || fail "VornService was never told \"last\" by Vorn's quit"
    ;;
  handoff)
    console_says run "The application update tool (" || fail "the run did not tell the update tool to end"
    ! console_says run "The application update failed" || fail "the run said the update failed where it stopped it"
    ;;
esac
echo "Ctrl-C ($row): the run stopped its programs in order and ended with 130"
