#!/usr/bin/env bash
# What scripts/run's console and screenshot show a user, two days of one PC:
# a build with nothing to do says so (no "step 0 of 2"), with the jobs that
# VORN_BUILD_JOBS sets, and the last run's build output stays beside the
# new one's; the console lists no installation; the later day's screenshot
# is taken once the main window has the service's answers (the battery, the
# accessory, the power mode).
#   run_console.sh BUILD_DIR
source "$(dirname "$0")/run_fixture.sh" "$1"

start_run day1
use_display_of_run day1
pass_privacy_page
press_ctrl_c day1
wait_until 1800 run_ended day1 || fail "day 1 did not end within 3 min of Ctrl-C"
unset DISPLAY

VORN_BUILD_JOBS=3 start_run day2
wait_for_console day2 "A screenshot of Vorn's window" || fail "day 2 took no screenshot"
page_has_its_data || fail "day 2's screenshot was taken before the main window had the service's answers"
wait_for_console day2 "VornService runs under scmd" || fail "day 2 did not start"
press_ctrl_c day2
wait_until 1800 run_ended day2 || fail "day 2 did not end within 3 min of Ctrl-C"

! console_says day2 "step 0 of" || fail "a build with nothing to do showed a step 0"
console_says day2 "Built: nothing had changed" || fail "the console did not say that the build had nothing to do"
grep -q -- "--parallel 3" "$work/cmake-build.args" || fail "the build did not take the jobs of VORN_BUILD_JOBS: $(cat "$work/cmake-build.args")"
[ -s "$checkout/build/build.log" ] && [ -s "$checkout/build/build.previous.log" ] \
  || fail "the last run's build output was not kept beside the new one's"
! grep -qxE '\./(Vorn|sim/websimd)' "$work/day2.out" || fail "the console lists the installation"
echo "The console said what a user needs; day 2's screenshot shows the main window with its data"
