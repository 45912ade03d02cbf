#!/usr/bin/env bash
# The system as scripts/run starts it for a new user without a desktop, on
# the same code path once the installation is staged: its own display with a
# notification area, its own keyring, the sample data. Driven from outside:
# a sign-in with "Remember me" after which Vorn answers a click at once; the
# application update that the start-up offers, taken from the tray, after
# which the run goes on with the new version, signed in by itself; the BIOS
# update of the host page, which the simulated PC's stand-in utility flashes,
# after whose restart Vorn reads the new version; and the quit from the
# tray, with which the run ends with 0. Then the same PC the next day: the
# run's end as scripts/run's, and a second start that goes straight to the
# main window, signed in, with the version and the BIOS that the first run
# installed.
#   default_run.sh BUILD_DIR GALLERY_DIR
source "$(dirname "$0")/e2e.sh"

new_vorn_runs() {
  local pid
  pid=$(program_pid "$stage/Vorn") && [ "$pid" != "$old_vorn" ]
}

# The BIOS pop-up's offer, whether the start-up's own check or the row's
# button found the update: its download button is the left one.
bios_offered() {
  said '"1.08"' && [ "$(requests_received /app/upgrade/bios/check)" -gt 0 ]
}

run_ended() {
  ! kill -0 "$run_pid" 2>/dev/null
}

install_system
# No desktop, as for a user who types scripts/run on a plain console.
unset DISPLAY WAYLAND_DISPLAY
step "The system starts as scripts/run starts it"
start_default_system >"$rundir/run.out" 2>&1 || { cat "$rundir/run.out"; fail "the system did not start"; }
run_until_quit >>"$rundir/run.out" 2>&1 &
run_pid=$!
[ -s "$rundir/vorn.png" ] || fail "the run saved no screenshot of Vorn's window"
never_said "System tray is not available" || fail "the run's display has no notification area"
accept_privacy_page 01-privacy
cancel_app_offer 02-offer

step "Sign-in with Remember me: Vorn answers a click at once"
open_sign_in
sign_in_with_sample_account 03-sign-in-filled
said "Login success with userName: Ada" || fail "the account's name did not reach the main window"
clicked=${EPOCHREALTIME/./}
open_user_menu
answered_ms=$(((${EPOCHREALTIME/./} - clicked) / 1000))
echo "   the user menu opened $answered_ms ms after the click"
[ "$answered_ms" -le 2000 ] || fail "Vorn answered the click after $answered_ms ms"
never_said "Failed to save credential" || fail "the credential was not saved"
shot 04-signed-in
click_in_window "W - 42" 63
sign_ins=$(times_said "Login success with userName: Ada")

step "The update from the tray: download, then Update Now hands over to the update tool"
open_tray_menu
click_tray_menu update
wait_until 1800 said_more_than "app has update when check." 1 || fail "the tray offered no update"
shot 05-offer-from-tray
click_popup_button left
wait_for_vorn_output "appUpdatePackagesDownLoad successful!" || fail "the package was not downloaded"
shot 06-downloaded
old_vorn=$vorn_pid
click_popup_button left
wait_until 1800 new_vorn_runs || fail "the update tool did not start Vorn again"
vorn_pid=$(program_pid "$stage/Vorn")

step "The run goes on with the new version, signed in by itself"
wait_for_vorn_output "Vorn App is running as 1.61!" || fail "the new version does not run"
wait_until 1800 said_more_than "Login success with userName: Ada" "$sign_ins" \
  || fail "the new Vorn did not sign the remembered account in"
wait_until 1800 grep -qF "The application update finished" "$rundir/run.out" \
  || fail "the run did not follow the update to its end"
wait_for_service || fail "VornService did not come back"
[ ! -e "$stage/path.txt" ] || fail "path.txt was left behind"
wait_until 1800 window_shown || fail "the new Vorn showed no window"
shot 07-after-update

step "The BIOS update from the host page's device upgrade card: the stand-in utility flashes the sample's image"
said_line "BiosVersion: 1.07" || fail "Vorn did not read the BIOS version 1.07"
open_device_upgrade_card
shot 08-device-upgrade
click_in_window 386 "$bios_row_button"
wait_until 1800 bios_offered || fail "the BIOS row offered no update"
shot 09-bios-offer
click_popup_button left
wait_for_vorn_output "biosUpdatePackagesDownLoad successful!" || fail "the BIOS image was not downloaded"
shot 10-bios-downloaded
click_popup_button left
wait_for_vorn_output "Bios Update is sucessful" || fail "the stand-in utility did not flash the image"
[ "$(ecsimctl bios-version)" = 1.08 ] || fail "the simulated PC was not given the BIOS 1.08"

step "The simulated machine restarts: the Vorn that comes back reads the BIOS 1.08"
wait_until 1800 grep -qF "The simulated machine restarted" "$rundir/run.out" || fail "the run did not restart the machine"
old_vorn=$vorn_pid
wait_until 1800 new_vorn_runs || fail "no Vorn came back after the restart"
vorn_pid=$(program_pid "$stage/Vorn")
vorn_log="$rundir/vorn-restart-1.log"
wait_for_vorn_output "Background data loading completed" || fail "Vorn did not come back"
said_line "BiosVersion: 1.08" || fail "the Vorn after the restart does not read the BIOS 1.08"
wait_for_service || fail "VornService did not come back after the restart"
wait_until 1800 said "Login success with userName: Ada" || fail "the Vorn after the restart did not sign the remembered account in"
wait_until 1800 window_shown || fail "the Vorn after the restart showed no window"
open_device_upgrade_card
shot 11-bios-after-restart

# Quit from the tray: the run ends with 0, and everything it started is
# stopped as at the end of scripts/run.
quit_run() {
  open_tray_menu
  click_tray_menu quit
  wait_until 1800 run_ended || fail "the run did not end after the quit"
  status=0
  wait "$run_pid" || status=$?
  cat "$rundir/run.out"
  [ "$status" -eq 0 ] || fail "the run ended with $status"
  vorn_pid=""
  stop_all
}

step "Quit from the tray: the run ends with 0"
quit_run

step "The next day, the same PC: straight to the main window, signed in, on the version and the BIOS of the first day"
start_default_system >"$rundir/run.out" 2>&1 || { cat "$rundir/run.out"; fail "the system did not start again"; }
run_until_quit >>"$rundir/run.out" 2>&1 &
run_pid=$!
wait_for_vorn_output "Background data loading completed" || fail "the second start did not load its data"
never_said "PrivacyPage load---" || fail "the second start showed the privacy page again"
wait_until 1800 said "Login success with userName: Ada" || fail "the second start did not sign the remembered account in"
said "Vorn App is running as 1.61!" || fail "the second start does not run the update of the first day"
said_line "BiosVersion: 1.08" || fail "the second start does not read the BIOS 1.08 of the first day"
wait_until 1800 window_shown || fail "the second start showed no window"
shot 12-next-day
quit_run

step "Done"
