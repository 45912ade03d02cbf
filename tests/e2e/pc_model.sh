#!/usr/bin/env bash
# The simulated PC as a model of the family, with nothing of the case's own
# but VORN_PC_MODEL (unset for the default model): the system starts as
# scripts/run starts it; Device Info shows that model's processor, memory
# and the device tree's graphics; the power-mode card offers the model's
# list, and its request takes the model's path to the EC; the PC page takes
# the sample's title and picture of the model; and with a dock attached the
# battery under the page's title reads as the tab's. With "switch", each
# model is a PC of its own: a new P6201 starts Balanced, P6202 is set to
# Power-saving, and P6201 started again is Balanced still.
#   pc_model.sh BUILD_DIR GALLERY_DIR default|P6201|P6204|switch
source "$(dirname "$0")/e2e.sh"

# What each model shows: processor and memory, the power-mode list's
# entries and the service's command that carries a choice, the sample's
# title and picture.
case $3 in
  default)
    unset VORN_PC_MODEL
    processor="Intel i7-12700H" memory=32GB entries=3 command=powerModeControl title="Vorn One" picture=host-p6202 ;;
  P6201)
    export VORN_PC_MODEL=P6201
    processor="Intel i5-1240P" memory=16GB entries=2 command=powerModeControl title="Vorn One S" picture=host-p6201 ;;
  P6204)
    export VORN_PC_MODEL=P6204
    processor="Intel i9-12900H" memory=64GB entries=3 command=setVornPowerMode title="Vorn One Max" picture=host-p6204 ;;
  switch) ;;
esac

# The Device Info card, the column's first, its header 70 high.
device_info_header() { click_in_window 300 170; }

# The power-mode drop-down (128 x 32 px, 373 px down, 393 px in); its list
# opens over it, the power-saving entry last: 400 px down on a list of two,
# 430 on one of three.
power_saving_entry() {
  [ "$entries" -eq 2 ] && echo 400 || echo 430
}

# A part of the window, into a picture.
window_shot() {
  local x y
  xdotool mousemove 0 0
  read -r x y <<<"$(window_point "$2" "$3")" && [ -n "$y" ] || exit 1
  import -window root -crop "$4x$5+$x+$y" +repage "png:$gallery/$1.png"
}

# A value of the tab settings that the main window stores.
tab_setting() {
  python3 -c '
import configparser, sys
settings = configparser.RawConfigParser()
settings.optionxform = str
settings.read(sys.argv[1])
print(settings.get(sys.argv[2], sys.argv[3], fallback=""))' "$stage/start_config.ini" "$1" "$2"
}

host_tab_is() {
  [ "$(tab_setting VornData vornTabText)" = "$title" ] && [ -n "$(tab_setting VornData vornTabImagePath)" ]
}

# The card shows once the start-up's power-mode answers have come: on the
# EC's path the "hide" answers and the first mode; on the PC's own path
# the mode that the EC keeps.
power_mode_card_shown() {
  if [ "$command" = powerModeControl ]; then
    power_mode_settled
  else
    said 'after divided: {"cmd":"getVornPowerMode","data":"balance"'
  fi
}

service_said() {
  grep -qF -- "$1" "$rundir/scm/state/log/VornService.log"
}

# The power mode (0 high, 1 balanced, 2 power-saving) that the PC's Vorn
# took from the service at its start.
first_power_mode() {
  sed -n 's/.*ec power mode first is :* *\([0-9]\).*/\1/p' "$vorn_log" | tail -n 1
}

# A run of the PC of a model as scripts/run makes it: its installation
# staged on a new PC, its privacy page accepted and its power-mode card
# settled at its first start; at a later start, up to the power mode that
# the service gave Vorn.
start_pc_run() {
  export VORN_PC_MODEL=$1
  use_case_pc
  if [ ! -d "$stage" ]; then
    mkdir -p "$rundir"
    cmake --install "$build" --prefix "$stage" >/dev/null || fail "the $1 PC's installation could not be staged"
  fi
  unset DISPLAY WAYLAND_DISPLAY
  start_default_system >"$rundir/run.out" 2>&1 || { cat "$rundir/run.out"; fail "the $1 PC did not start"; }
  if first_start_recorded; then
    cancel_app_offer
    wait_until 1800 first_power_mode_given || fail "the $1 PC's Vorn was given no power mode at its start"
  else
    accept_privacy_page
    cancel_app_offer
    wait_until 1800 power_mode_settled || fail "the $1 PC's power-mode card did not settle"
  fi
}

first_power_mode_given() {
  [ -n "$(first_power_mode)" ]
}

if [ "$3" = switch ]; then
  rm -rf "$gallery"
  mkdir -p "$gallery"
  step "A new P6201 starts Balanced"
  start_pc_run P6201
  shot 01-p6201-balanced
  [ "$(first_power_mode)" = 1 ] || fail "a new P6201 started at the power mode $(first_power_mode), not Balanced"
  stop_all || fail "the P6201 run did not stop"
  step "P6202 set to Power-saving, the last of its three entries"
  start_pc_run P6202
  entries=3
  click_in_window 393 373
  click_in_window 385 "$(power_saving_entry)"
  wait_for_vorn_output '"cmd":"powerModeControl","data":"low","result":"successed"' \
    || fail "P6202 was not set to Power-saving"
  shot 02-p6202-power-saving
  stop_all || fail "the P6202 run did not stop"
  step "P6201 again: Balanced, as it was left"
  start_pc_run P6201
  shot 03-p6201-again
  [ "$(first_power_mode)" = 1 ] || fail "P6201 came back at the power mode $(first_power_mode), not Balanced"
  step "Done"
  exit 0
fi

use_case_pc
install_system
unset DISPLAY WAYLAND_DISPLAY
step "The system starts as scripts/run starts it, on the ${VORN_PC_MODEL:-default} model"
start_default_system >"$rundir/run.out" 2>&1 || { cat "$rundir/run.out"; fail "the system did not start"; }
run_until_quit >>"$rundir/run.out" 2>&1 &
accept_privacy_page
cancel_app_offer

step "Device Info: $processor, $memory, the device tree's Intel Iris Xe"
device_info_header
shot 01-device-info
said_line "qml: Device info: processor $processor, graphics Intel Iris Xe, memory $memory" \
  || fail "Device Info does not show $processor, $memory and the device tree's graphics"
device_info_header
shot 02-pc-page
step "The power-mode card: $entries entries; Power-saving goes out as $command"
wait_until 1800 power_mode_card_shown || fail "the power-mode card did not settle"
click_in_window 393 373
shot 03-power-modes
click_in_window 385 "$(power_saving_entry)"
wait_for_vorn_output "\"cmd\":\"$command\",\"data\":\"low\",\"result\":\"successed\"" \
  || fail "Power-saving, the list's last of $entries entries, did not go out as $command"
service_said "Command: $command" || fail "the service's log shows no $command"
shot 04-power-saving

step "The PC page: the sample's title \"$title\" and its picture"
wait_until 1800 host_tab_is || fail "the PC's tab is \"$(tab_setting VornData vornTabText)\", not \"$title\""
shown=$(tab_setting VornData vornTabImagePath)
cmp -s "${shown#file://}" "$stage/sim/web-sample/pictures/$picture.png" \
  || fail "the PC page shows $shown, not the sample's $picture.png"
shot 05-pc-page-titled

step "A dock attached: the battery under the title reads as the tab's, the EC's 76 %"
attach 1 dock
shot 06-dock-attached
window_shot title-battery 44 112 60 16
window_shot tab-battery 119 662 60 16
same_picture title-battery tab-battery || fail "the battery under the title does not read as the tab's"
said "batteryLevelStatus : 76" && never_said "Battery level is 255%" \
  || fail "the operating system's battery is not the EC's 76 %"

step "Done"
