#!/usr/bin/env bash
# The dock's firmware update on scripts/run's defaults, taken end to end:
# the dock attached, its notification leads to the dock page, whose firmware
# card offers the sample's 3.02; its pop-up downloads the image and Update
# Now hands it to the simulated PC's stand-in serial flasher, which gives the
# dock in the simulated EC the new version, and the page shows it.
#   default_dock_update.sh BUILD_DIR GALLERY_DIR
source "$(dirname "$0")/e2e.sh"

# The firmware card, the dock page's second: its header 207 px down, its
# row's button below it once open.
firmware_header() { click_in_window 300 245; }
firmware_button() { click_in_window 386 313; }

dock_versions() {
  ecsimctl accessory 1 versions
}

install_system
unset DISPLAY WAYLAND_DISPLAY
step "The system starts as scripts/run starts it"
start_default_system >"$rundir/run.out" 2>&1 || { cat "$rundir/run.out"; fail "the system did not start"; }
run_until_quit >>"$rundir/run.out" 2>&1 &
accept_privacy_page 01-privacy
cancel_app_offer

step "The dock attached: its notification leads to the dock page, whose firmware card knows of 3.02"
attach 1 dock
wait_until 1800 notification_shown || fail "no notification of the dock"
click_restore
wait_until 1800 said "toDockAccesssory signal received in QML" || fail "the notification did not ask for the dock page"
wait_until 1800 notification_gone || fail "the dock's notification stayed"
wait_until 1800 said "has mcu update: 3.02" || fail "Vorn was not offered the dock's firmware 3.02"
[ "$(dock_versions)" != "3 0 2" ] || fail "the simulated dock has the firmware 3.02 before its update"
shot 02-dock-page
firmware_header
shot 03-firmware-card

step "The card's button opens the pop-up: Download, then Update Now flashes the dock"
firmware_button
shot 04-firmware-offer
click_popup_button left
wait_for_vorn_output "mcuLoadBiosPackages sucessful!" || fail "the dock's firmware was not downloaded"
shot 05-firmware-downloaded
click_popup_button left
wait_for_vorn_output "mcuUpdate sucessful!" || fail "the stand-in flasher did not flash the dock"
[ "$(dock_versions)" = "3 0 2" ] || fail "the simulated dock's firmware is $(dock_versions), not 3 0 2"
wait_until 1800 said "onChangeMcuVerText mcuVer: 3.02" || fail "the page was not told of the firmware 3.02"
shot 06-firmware-updated

step "Done"
