#!/usr/bin/env bash
# Every page and pop-up that a user reaches on scripts/run's defaults, in the
# language of the session: the system starts with nothing of the case's own
# (the default simulated PC and device tree, the sample data), and the user
# walks from the privacy page through the PC page, the accessory pages, the
# service's dialog, the account pages and the update pop-ups to Flasko. The
# pictures are the gallery of the default run; the case fails where a page
# cannot be reached.
#   default_pages.sh BUILD_DIR GALLERY_DIR english|japanese
source "$(dirname "$0")/e2e.sh"

case $3 in
  english) export LANG=en_US.UTF-8 ;;
  japanese) export LANG=ja_JP.UTF-8 ;;
esac
export LC_ALL=$LANG

# The system as scripts/run starts it without a desktop, on its own defaults
# and on its own code path: its display, notification area and keyring.
start_default_run() {
  install_system
  unset DISPLAY WAYLAND_DISPLAY
  start_default_system >"$rundir/run.out" 2>&1 || { cat "$rundir/run.out"; fail "the system did not start"; }
}

settle() {
  screenshot_when_still "$work/settle.png"
}

# The pages' places in the main window (1100 x 700).
pc_tab() { click_in_window 150 "H - 40"; }
accessory_tab() { click_in_window 430 "H - 40"; }
# The first card of the PC page's column: Device Info, its header 70 high.
device_info_header() { click_in_window 300 170; }
# The driver page's check for every driver, at its top right, and the button
# of its first driver, which installs an update once one is offered.
driver_list_check() { click_in_window 433 151; }
first_driver_button() { click_in_window 416 232; }

# The accessory's tab (the second of the tab bar, 66 high, 40 px above the
# window's bottom edge) as the screen shows it now.
accessory_tab_shot() {
  local x y
  read -r x y <<<"$(window_point 290 "H - 73")" && [ -n "$y" ] || exit 1
  import -window root -crop "270x66+$x+$y" "png:$gallery/$1.png"
}

# Whether a picture holds a colour, as in "A55A4A".
picture_holds() {
  [[ $(convert "$gallery/$1.png" -depth 8 -format %c histogram:info:-) == *"#$2 "* ]]
}

# The version of the PC's Intel graphics driver in the run's device tree.
intel_graphics_driver_version() {
  jq -r '.devices[] | select(.description == "Intel(R) Iris(R) Xe Graphics") | .driverVersion' "$VORN_DEVICE_TREE"
}

# The attached accessory's firmware version as the service gave it to its
# page's firmware card.
firmware_version_given() {
  said "\"mcuVer\":\"$1\""
}

# The service's dialog: a window of VornServiceGui's.
service_dialog() {
  local pid
  pid=$(program_pid "$stage/VornService/VornServiceGui/VornServiceGui") || return 1
  xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1
}

service_dialog_shown() {
  [ -n "$(service_dialog)" ]
}

service_dialog_gone() {
  ! service_dialog_shown
}

# The dialog's "No": the right one of its two buttons (152 x 32, 25 px
# above its bottom edge, 30 px from its right edge).
click_dialog_no() {
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$(service_dialog)" | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$')"
  xdotool mousemove "$((X + WIDTH - 30 - 76))" "$((Y + HEIGHT - 25 - 16))" click 1
}

flasko_window() {
  xdotool search --onlyvisible --pid "$flasko_pid" 2>/dev/null | head -n 1
}

flasko_shown() {
  [ -n "$(flasko_window)" ]
}

# Flasko's progress bar moves while it waits for a file: its screen is
# never still, and is grabbed once it has had the time to draw.
flasko_shot() {
  xdotool mousemove 0 0
  sleep 2
  shot_now "$1"
}

# A tab of Flasko's page control (at 8, 8 in its window), by its left edge.
flasko_tab() {
  local window X Y
  window=$(flasko_window)
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y)=[0-9]+$')"
  xdotool mousemove "$((X + 8 + $1))" "$((Y + 16))" click 1
}

# The machine's signed-in console session, as logind publishes it on a
# desktop: the service shows its dialog there. (The case's machine has no
# logind of its own.)
console_session() {
  export VORN_SESSION_ROOT="$work/session"
  mkdir -p "$VORN_SESSION_ROOT/proc/self" "$VORN_SESSION_ROOT/run/systemd/sessions"
  echo 4294967295 >"$VORN_SESSION_ROOT/proc/self/sessionid"
  printf 'ACTIVE=1\nSEAT=seat0\nUSER=%s\nUID=%s\n' "$(id -un)" "$(id -u)" >"$VORN_SESSION_ROOT/run/systemd/sessions/2"
}

step "The first start ($LANG): the privacy page, then the application's update offer"
console_session
start_default_run
wait_for_vorn_output "PrivacyPage load---" || fail "the first start did not show the privacy page"
shot 01-privacy
click_in_window "W / 2" 575
wait_until 1800 first_start_recorded || fail "the start button did not record the first start"
wait_until 1800 said "change type is: zuno" || fail "Vorn was not told of the Zuno accessory"
cancel_app_offer 02-app-update-offer

step "The PC page, and its Device Info open"
shot 03-pc-page
device_info_header
settle
shot 04-device-info
device_info_header

step "The accessory pages: the Zuno page, the dock's, the graphics docks'"
# The dock's notification shows the program's picture, Vorn's own icon.
[ "$(compare -metric AE "$stage/icon.png" "$e2e/../../vorn/qml/Vorn.ico[3]" null: 2>&1)" = "0" ] \
  || fail "the installation's icon.png is not Vorn's icon"
accessory_tab
settle
shot 05-zuno-page
# Its third card opens the Zuno settings, the brightness slider at the
# simulated accessory's level.
click_in_window 300 320
settle
shot 05-zuno-settings
# Back through the title's "Zuno".
click_in_window 80 85
settle
attach 1 dock
wait_until 1800 notification_shown || fail "no notification of the dock"
shot_now 06-dock-notification
click_restore
wait_until 1800 said "toDockAccesssory signal received in QML" || fail "the notification did not ask for the dock page"
wait_until 1800 firmware_version_given 3.01 || fail "the dock's page was not given its firmware 3.01"
shot 07-dock-page
wait_until 1800 notification_gone || fail "the dock's notification stayed"
attach 2 graphics
wait_until 1800 notification_shown || fail "no notification of the graphics dock"
click_restore
wait_until 1800 said "toGpuAccesssory signal received in QML" || fail "the notification did not ask for the graphics page"
wait_until 1800 firmware_version_given 1.04 || fail "the graphics dock's page was not given its firmware 1.04"
shot 08-graphics-dock-page
# Each generation's tab shows its own name and picture (the sample's
# pictures: the first generation's in A55A4A, the second's in C08A3A).
accessory_tab_shot 08-graphics-dock-tab
picture_holds 08-graphics-dock-tab A55A4A && ! picture_holds 08-graphics-dock-tab C08A3A \
  || fail "the first graphics dock's tab does not show its own picture"
wait_until 1800 notification_gone || fail "the graphics dock's notification stayed"
attach 5 graphicscirra
wait_until 1800 notification_shown || fail "no notification of the second graphics dock"
click_restore
wait_until 1800 firmware_version_given 2.03 || fail "the second graphics dock's page was not given its firmware 2.03"
shot 09-graphics-dock-2-page
accessory_tab_shot 09-graphics-dock-2-tab
picture_holds 09-graphics-dock-2-tab C08A3A || fail "the second graphics dock's tab does not show its own picture"
same_picture 08-graphics-dock-tab 09-graphics-dock-2-tab && fail "the two graphics docks' tabs read alike"

step "The graphics dock's key: the service asks in its dialog"
ecsimctl event 0x11 0x04 >/dev/null || fail "the simulated EC did not raise the key event"
wait_until 1800 service_dialog_shown || fail "the service showed no dialog"
shot 10-service-dialog
click_dialog_no
wait_until 1800 service_dialog_gone || fail "the service's dialog stayed"
attach 4 zuno
pc_tab
settle

step "The account pages: the user menu, the sign-in, the account's details"
open_user_menu
shot 11-user-menu
click_in_window "W - 170" 117
wait_until 1800 account_popup_shown || fail "the sign-in row opened no choice"
shot 12-sign-in-choice
click_in_window "W / 2 - 63" "H / 2 + 7"
wait_until 1800 sign_in_button_shown || fail "the choice's e-mail icon opened no sign-in pop-up"
shot 13-sign-in
xdotool type --delay 40 "$sample_email"
xdotool key Return
xdotool type --delay 40 "$sample_password"
xdotool key Return
wait_for_vorn_output "Login success with userName: Ada" || fail "the sign-in did not succeed"
settle
open_user_menu
shot 14-user-menu-signed-in
click_in_window "W - 202" 117
settle
shot 15-account-details
# Its edit button, at the right of its lower panel's top; then its close
# button.
click_in_window "W / 2 + 130" "H / 2 - 64"
settle
shot 16-account-details-edit
click_in_window "W / 2 + 139" "H / 2 - 247"
settle

step "The update check from the tray: the application's update pop-up"
open_tray_menu
shot_now 17-tray-menu
click_tray_menu update
settle
shot 18-update-popup
click_popup_button right
settle

step "The PC page's driver list"
pc_tab
settle
# The fifth card of the column, below Smart Charging.
click_in_window 300 584
settle
shot 19-driver-update
# The sample offers a newer driver for the PC's Intel graphics than its
# device tree holds; installed, the tree and the list hold that version.
installed=$(intel_graphics_driver_version)
driver_list_check
wait_until 1800 said "DriverComponent: Intel Graphics Driver has update. Update ver: 31.0.101.5000" \
  || fail "the driver list offered no newer Intel graphics driver than $installed"
settle
shot 19-driver-update-offered
first_driver_button
wait_until 3000 said "Driver Update finish: 10 with exitCode: 0" || fail "the Intel graphics driver did not install"
[ "$(intel_graphics_driver_version)" = 31.0.101.5000 ] || fail "the device tree still holds the driver $installed"
wait_until 1800 said "DriverName: Intel(R) Iris(R) Xe Graphics Driver Version:31.0.101.5000" \
  || fail "the driver list did not read the installed version"
settle
shot 19-driver-update-installed

step "Flasko's pages, as the user starts it for a flash by hand: Main, Setting, about"
(cd "$stage/function/EC" && exec ./Flasko) >"$rundir/flasko.log" 2>&1 &
flasko_pid=$!
wait_until 1800 flasko_shown || fail "Flasko showed no window"
# Its warning at the start, whose OK has the focus.
flasko_shot 20-flasko-warning
xdotool key Return
flasko_shot 21-flasko-main
flasko_tab 60
flasko_shot 22-flasko-setting
flasko_tab 110
flasko_shot 23-flasko-about
stop_process "$flasko_pid"

step "Done"
