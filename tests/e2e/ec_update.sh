#!/usr/bin/env bash
# An EC firmware update as a user makes it on the host page's device upgrade
# card: the card shows the simulated PC's EC version, the check finds the
# newer firmware of the stand-in web service, the pop-up downloads it and
# starts the update; VornService hands the EC over, Vorn runs Flasko
# unattended and Flasko programs the simulated EC's flash and asks for the
# restart. The simulated machine restarts: the EC runs the flashed firmware
# and the card of the Vorn that comes back shows its version.
#   ec_update.sh BUILD_DIR GALLERY_DIR [verify_failure]
# With verify_failure the simulated chip flips a bit of what it is given:
# the page does not verify, Flasko fails and asks for no restart, the user
# is told the update failed when Vorn's wait ends, and after Vorn's restart
# the EC still runs its old firmware.
source "$(dirname "$0")/e2e.sh"

outcome=${3:-good}
image="$work/web/packages/EC_v2.15_b1.bin"
# Flasko talks to the simulated EC a byte at a time through its waits: at a
# tenth of them (and of every other program's) a flash takes seconds, in
# the same order of events. Vorn's wait for the restart ends after 30 s.
export VORN_TIME_SCALE=0.1

# The sample data with an image of the sample's version that spans two of
# the flash's 64 KiB pages.
image_fixture() {
  cp -r "$stage/sim/web-sample" "$work/web"
  head -c 100000 /dev/urandom >"$work/payload"
  "$stage/sim/make-firmware-image.sh" 2.15.1 "$work/payload" >"$image"
}

# The versions that the start-up read from the simulated PC.
versions_read() {
  said_line "BiosVersion: $1" || fail "Vorn did not read the BIOS version $1"
  said_line "ECVersion: $2" || fail "Vorn did not read the EC version $2"
}

ec_checks() {
  requests_received /app/upgrade/ec/check
}

# A check from the EC row's button, whose request carries the versions.
check_ec() {
  local before
  before=$(ec_checks)
  click_in_window 386 "$ec_row_button"
  wait_until 1800 ec_checked_since "$before" || fail "the EC row's button sent no check"
  [ "$(last_request_member /app/upgrade/ec/check ecVersion)" = "$1" ] || fail "the check did not send the EC version $1"
  [ "$(last_request_member /app/upgrade/ec/check biosVersion)" = "$2" ] || fail "the check did not send the BIOS version $2"
}

ec_checked_since() {
  [ "$(ec_checks)" -gt "$1" ]
}

published_release() {
  tr -d '\n' <"$VORN_SYSTEM_ROOT/sys/class/dmi/id/ec_firmware_release"
}

install_system
image_fixture
start_peers "$work/web"

step "The host page's device upgrade card shows the simulated PC's EC version and offers the stand-in service's firmware"
first_start
cancel_app_offer
versions_read 1.07 2.14
open_device_upgrade_card
shot 01-device-upgrade
check_ec 2.14 1.07
wait_for_vorn_output "getEcReleaseDescriptionAndNotes: " || fail "the check offered no EC update"
shot 02-ec-offer

step "Download: the image comes from the stand-in web service"
click_popup_button left
wait_for_vorn_output "ecDownLoadPackages sucessful!" || fail "the image was not downloaded"
cmp -s "$stage/function/EC/EC_v2.15_b1.bin" "$image" || fail "the image was not saved whole"
shot 03-downloaded

if [ "$outcome" = verify_failure ]; then
  # A bit of the first page, past the image's header line.
  ecsimctl spi-bit-flip 0x1000 >/dev/null || fail "the simulated chip took no fault"
fi
step "Update now: the service hands the EC over and Flasko flashes it ($outcome)"
click_popup_button left
wait_for_vorn_output "click ec update button." || fail "the update did not start"
shot_now 04-updating
wait_for_vorn_output "ecUpdate Leave |" || fail "Flasko did not run to its end"
# What the restart would end or reset is looked at at once: on a good flash
# the restart follows Flasko's request within half a second.
grep -qF '"cmd":"requestStartEcUpdate","data":"successed"' "$vorn_log" \
  || fail "the service did not hand the EC over"
grep -qF "AutoFlash=1" "$stage/function/EC/uiset.ini" || fail "Flasko's settings were not made unattended"
ecsimctl flash-status | grep -qF "mode normal" || fail "Flasko left the EC in flash mode"
ecsimctl flash-status | grep -qF "ends 0xFC" || fail "Flasko did not leave flash mode with 0xFC"
updating_log=$vorn_log
if [ "$outcome" = good ]; then
  [ "$(tr -d '\r' <"$stage/function/EC/Flash_log.txt")" = PASS ] || fail "Flasko did not pass"
  said "machine restart in 5 s (recorded)" || fail "Flasko asked for no restart"
  shot_now 05-flashed
else
  [ "$(tr -d '\r' <"$stage/function/EC/Flash_log.txt")" = Fail ] || fail "Flasko did not report its failure"
  said "machine restart in 5 s (recorded)" && fail "Flasko asked for a restart after a failed flash"
  step "Vorn's wait ends: the user is told the update failed, and Vorn asks for the restart"
  wait_for_vorn_output "machine restart in 3 s (recorded)" || fail "Vorn asked for no restart after its wait"
  shot 05-update-failed
fi
ecsimctl flash-save "$work/flash.bin" || fail "the simulated EC's flash could not be read"

step "The simulated machine restarts: the service and Vorn come back, the EC runs the firmware in its flash"
wait_until 600 restart_requested || fail "no restart was asked for"
restart_machine || fail "Vorn did not end with 0 at the restart"
[ "$outcome" = verify_failure ] || cmp -n "$(stat -c %s "$image")" "$work/flash.bin" "$image" \
  || fail "the flash does not hold the image"
if [ "$outcome" = good ]; then
  expected=2.15
  grep -qF "machine restart in 3 s (recorded)" "$updating_log" && fail "Vorn reported the update failed"
else
  expected=2.14
fi
grep -qF "the EC runs $expected" "$rundir/machine.log" || fail "the EC does not run $expected after the restart"
[ "$(published_release)" = "$expected" ] || fail "the simulated PC does not publish the EC release $expected"
wait_for_service || fail "VornService did not come back"
wait_for_vorn_output "Background data loading completed" || fail "Vorn did not come back"
ecsimctl flash-save "$work/flash-after.bin" || fail "the simulated EC's flash could not be read"
cmp -s "$work/flash.bin" "$work/flash-after.bin" || fail "the flash changed across the restart"
versions_read 1.07 "$expected"
wait_until 1800 window_shown || fail "Vorn came back without its window"
cancel_app_offer
open_device_upgrade_card
shot 06-device-upgrade-after-restart
check_ec "$expected" 1.07
# The good case finds nothing newer; the failed one finds the same offer again.
shot 07-checked-after-restart

step "Done"
