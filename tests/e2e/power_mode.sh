#!/usr/bin/env bash
# A power-mode change on the host page reaching the EC: the EC keeps no
# power mode of its own, so the service sets the processor's power limits;
# the choice on the power-mode card writes the limits of that mode (for the
# charging Zuno accessory's supply), Vorn's quit from the tray hands the
# limits back to the EC, and the next start of Vorn brings the choice back
# on the card and in the EC.
#   power_mode.sh BUILD_DIR GALLERY_DIR
source "$(dirname "$0")/e2e.sh"

# PL1, PL2 and PL4 as the EC holds them.
limits() {
  echo "$(ecsimctl get 0x04A8) $(ecsimctl get 0x04A9) $(ecsimctl get 0x04AA)"
}

limits_are() {
  [ "$(limits)" = "$1" ]
}

manual_control_is() {
  [ "$(ecsimctl get 0x04A7)" = "$1" ]
}

# At a later start the card's own query and the start-up's each have the
# service take the limits over: settled once both answers have come and no
# power-mode request is open.
restart_settled() {
  awk '/after divided: \{"cmd":"powerModeControl","data":"first"/ { firsts++ }
       /^\{"cmd":"powerModeControl",/ { open++ }
       /after divided: \{"cmd":"powerModeControl",/ { open-- }
       END { exit !(firsts >= 2 && open == 0) }' "$vorn_log"
}

# The drop-down's field as the screen shows it (text and frame, 120 x 24 px
# inside it), into a picture.
field_shot() {
  local x y
  xdotool mousemove 0 0
  read -r x y <<<"$(window_point 333 361)" && [ -n "$y" ] || exit 1
  import -window root -crop "120x24+$x+$y" +repage "png:$gallery/$1.png"
}

vorn_ended() {
  ! kill -0 "$vorn_pid" 2>/dev/null
}

start_system
start_tray_host || fail "no notification area"

step "The service manages the limits: manual control, the balanced mode's limits"
first_start
cancel_app_offer
wait_until 1800 power_mode_settled || fail "the power mode did not settle"
shot 01-balanced
field_shot field-balanced
manual_control_is 1 || fail "the power limits are not under manual control"
limits_are "28 35 90" || fail "the balanced mode's limits are not set: $(limits)"

step "Power-saving on the card's drop-down: the service writes that mode's limits"
# The drop-down: 128 x 32 px, 373 px down, 393 px in; its list opens over
# it with the power-saving entry last, 430 px down.
click_in_window 393 373
shot 02-modes
click_in_window 385 430
wait_until 1800 limits_are "15 28 50" || fail "the power-saving limits did not reach the EC: $(limits)"
wait_for_vorn_output '"cmd":"powerModeControl","data":"low","result":"successed"' \
  || fail "the service did not answer the change"
shot 03-power-saving
field_shot field-power-saving
same_picture field-balanced field-power-saving && fail "the card's field looks the same for both modes"

step "Vorn quit from the tray hands the limits back to the EC"
open_tray_menu
click_tray_menu quit
wait_until 1800 vorn_ended || fail "Vorn did not end at the tray's quit button"
wait_for_control_centre || fail "Vorn did not end with 0 at the tray's quit button"
# The service answers the quit's hand-back after Vorn has gone.
wait_until 1800 manual_control_is 0 || fail "the power limits were not handed back to the EC"

step "Vorn started again: the card and the EC still say Power-saving"
start_control_centre restart.log
cancel_app_offer
wait_until 1800 restart_settled || fail "the power mode did not settle after the restart"
shot 04-restarted
manual_control_is 1 || fail "the power limits are not under manual control again"
limits_are "15 28 50" || fail "the EC does not hold the power-saving limits again: $(limits)"
field_shot field-restarted
same_picture field-power-saving field-restarted || fail "the card does not show Power-saving again"

step "Done"
