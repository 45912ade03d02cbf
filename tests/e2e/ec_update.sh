#!/usr/bin/env bash
# An EC firmware update as a user makes it on the host page's device upgrade
# card: the check finds the newer firmware of the stand-in web service, the
# pop-up downloads it and starts the update; VornService hands the EC over,
# Vorn runs Flasko unattended and Flasko programs the simulated EC's flash
# and asks for the restart, which is recorded, never performed.
#   ec_update.sh BUILD_DIR GALLERY_DIR
source "$(dirname "$0")/e2e.sh"

image="$work/web/packages/EC_v2.05_b1.bin"
# Flasko talks to the simulated EC a byte at a time through its waits: at a
# tenth of them (and of every other program's) a flash takes seconds, in
# the same order of events. The fallback restart comes after 30 s.
export VORN_TIME_SCALE=0.1

# The sample data with an image that spans two of the flash's 64 KiB pages.
image_fixture() {
  cp -r "$stage/sim/web-sample" "$work/web"
  head -c 100000 /dev/urandom >"$image"
}

# The host page's card column (436 px wide, 44 px in), scrolled to its end
# with the wheel over it.
scroll_cards_to_end() {
  scroll_down_in_window 250 400 20
}

downloaded() {
  grep -qF "ecDownLoadPackages sucessful!" "$vorn_log"
}

install_system
image_fixture
start_peers "$work/web"

step "The host page's device upgrade card offers the EC firmware of the stand-in web service"
first_start
cancel_app_offer
# Scrolled to the column's end, the card's header lies 497 px down; open,
# its EC row (the middle one of three) has its button 438 px down, 386 px in.
scroll_cards_to_end
click_in_window 250 497
scroll_cards_to_end
shot 01-device-upgrade
click_in_window 386 438
wait_for_vorn_output "getEcReleaseDescriptionAndNotes: " || fail "the check offered no EC update"
shot 02-ec-offer

step "Download: the image comes from the stand-in web service"
click_popup_button left
wait_for_vorn_output "ecDownLoadPackages sucessful!" || fail "the image was not downloaded"
cmp -s "$stage/function/EC/EC_v2.05_b1.bin" "$image" || fail "the image was not saved whole"
shot 03-downloaded

step "Update now: the service hands the EC over, Flasko flashes it and asks for the restart"
click_popup_button left
wait_for_vorn_output "click ec update button." || fail "the update did not start"
shot_now 04-updating
wait_for_vorn_output "ecUpdate Leave |" || fail "Flasko did not run to its end"
grep -qF '"cmd":"requestStartEcUpdate","data":"successed"' "$vorn_log" \
  || fail "the service did not hand the EC over"
[ "$(tr -d '\r' <"$stage/function/EC/Flash_log.txt")" = PASS ] || fail "Flasko did not pass"
grep -qF "machine restart in 5 s (recorded)" "$vorn_log" || fail "Flasko asked for no restart"
ecsimctl flash-save "$work/flash.bin" || fail "the simulated EC's flash could not be read"
cmp -n "$(stat -c %s "$image")" "$work/flash.bin" "$image" || fail "the flash does not hold the image"
ecsimctl flash-status | grep -qF "ends 0xFC" || fail "Flasko did not leave flash mode with 0xFC"
grep -qF "AutoFlash=1" "$stage/function/EC/uiset.ini" || fail "Flasko's settings were not made unattended"
shot 05-flashed

step "The machine still runs after the restart's wait: the update is reported failed and the restart asked again"
wait_for_vorn_output "machine restart in 3 s (recorded)" || fail "Vorn asked for no restart after its wait"
shot 06-restart-fallback

step "Done"
