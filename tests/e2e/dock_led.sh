#!/usr/bin/env bash
# The dock LED switch round trip: on the dock page, the LED card's switch
# sends the state to the service, which writes it into the dock's LED
# setting through the EC; the card shows the state the service confirmed.
#   dock_led.sh BUILD_DIR GALLERY_DIR
source "$(dirname "$0")/e2e.sh"

# The dock's LED as the simulated EC holds it.
dock_led() {
  ecsimctl state | sed -n 's/^accessory 1 led //p'
}

dock_led_is() {
  [ "$(dock_led)" = "$1" ]
}

# The card's switch (on the dock page, 407 px down, 437 px in) flipped to the
# state given: the service's answer, the EC's LED and the card's grab.
flip_led_switch() {
  local state=$1 value=$2
  click_in_window 437 407
  wait_for_vorn_output "\"cmd\":\"setDockLedStatus\",\"data\":\"$state\",\"result\":\"successed\"" \
    || fail "the service did not confirm the LED $state"
  dock_led_is "$value" || fail "the dock's LED is $(dock_led), not $value"
  shot "$3"
}

start_system

step "The dock attached: its notification leads to the dock page with the LED card"
first_start
cancel_app_offer
attach 1 dock
wait_until 1800 notification_shown || fail "no notification of the dock"
click_restore
wait_until 1800 said "toDockAccesssory signal received in QML" || fail "the notification did not ask for the dock page"
wait_until 1800 notification_gone || fail "the dock's notification stayed"
shot 01-dock-page
[ "$(dock_led)" = 0 ] || fail "the dock's LED did not start off"

step "The switch on: the service sets the dock's LED"
flip_led_switch on 1 02-led-on
cmp -s "$gallery/01-dock-page.png" "$gallery/02-led-on.png" && fail "the card does not show the LED on"

step "The switch off again: the service clears it"
flip_led_switch off 0 03-led-off
cmp -s "$gallery/02-led-on.png" "$gallery/03-led-off.png" && fail "the card does not show the LED off"

step "Done"
