#!/usr/bin/env bash
# The first start through welcome and privacy to the main window (the
# installation's backups restored, the simulated PC's versions read), the
# close button, a later start that raises the window, and a second start.
#   first_start.sh BUILD_DIR GALLERY_DIR
source "$(dirname "$0")/e2e.sh"

raise_ended() {
  ! kill -0 "$raise_pid" 2>/dev/null
}

start_system

step "First start: the privacy page after the welcome page, its start button leads to the main window"
first_start 01-privacy
# The start-up's update offer is modal: the close button works only after it.
cancel_app_offer
shot 02-main-window
cmp -s "$gallery/01-privacy.png" "$gallery/02-main-window.png" && fail "the privacy page stayed"
for restored in "Qml backup resource decompress succeeded." "Icon backup resource decompress succeeded."; do
  said "$restored" || fail "the start-up did not say \"$restored\""
done
[ -f "$stage/function/icon.png" ] || fail "the icon backup did not restore the window icon"
said_line "BiosVersion: 1.07" || fail "the start-up did not read the simulated PC's BIOS version"
said_line "ECVersion: 2.14" || fail "the start-up did not read the simulated EC's version"

step "The close button hides the window; a later start shows it again and ends"
# The close button: 50 x 35 px in the title bar's right corner.
click_in_window "W - 25" 17
wait_until 1800 window_hidden || fail "the close button did not hide the window"
grep -qF "Hide Window" "$vorn_log" || fail "the window went without hiding"
kill -0 "$vorn_pid" 2>/dev/null || fail "Vorn ended at the close button"
(cd "$stage" && exec ./Vorn) >"$rundir/raise.log" 2>&1 &
raise_pid=$!
wait_until 1800 raise_ended || fail "the later start did not end"
wait "$raise_pid" || fail "the later start did not end with 0"
wait_until 1800 window_shown || fail "the later start did not show the window again"
shot 03-shown-again

step "Vorn ended, VornService stays"
stop_control_centre || fail "Vorn did not end with 0 when it was stopped"
[[ "$(service_state)" == *RUNNING* ]] || fail "VornService did not stay running"

step "The second start goes straight to the main window"
start_control_centre second-start.log
wait_for_vorn_output "Background data loading completed" || fail "the second start did not load its data"
shot 04-second-start
never_said "PrivacyPage load---" || fail "the second start showed the privacy page again"

step "Done"
