#!/usr/bin/env bash
# The accessory pages with the whole system behind them: the simulated EC
# changes the attached accessory, the service reports it to Vorn, and the
# user follows the accessory's notification (dock, graphics dock) or its tab
# (Zuno) to its page.
#   accessory_pages.sh BUILD_DIR GALLERY_DIR
source "$(dirname "$0")/e2e.sh"

# The notification of an attached dock or graphics dock: a window of Vorn's
# other than the main window, in the screen's lower right corner.
notification() {
  local main window
  main=$(vorn_window)
  for window in $(xdotool search --onlyvisible --pid "$vorn_pid" 2>/dev/null); do
    [ "$window" != "$main" ] && { echo "$window"; return 0; }
  done
  return 1
}

notification_shown() {
  [ -n "$(notification)" ]
}

notification_gone() {
  ! notification_shown
}

# Its restore button: 30 x 16 px at (387, 17).
click_restore() {
  local window X Y
  window=$(notification) || fail "no notification of the attached accessory"
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y)=[0-9]+$')"
  xdotool mousemove "$((X + 402))" "$((Y + 25))" click 1
}

said() {
  grep -qF -- "$1" "$vorn_log"
}

times_said() {
  grep -cF -- "$1" "$vorn_log" || true
}

said_more_than() {
  [ "$(times_said "$1")" -gt "$2" ]
}

# Attaches the accessory of a code and waits until Vorn has been told of its
# type word once more.
attach() {
  local before
  before=$(times_said "change type is: $2")
  ecsimctl attach "$1" >/dev/null || fail "the simulated EC did not attach $1"
  wait_until 1800 said_more_than "change type is: $2" "$before" || fail "Vorn was not told of \"$2\""
}

# The grab differs from the one before: the page has changed.
page_changed() {
  cmp -s "$gallery/$1.png" "$gallery/$2.png" && fail "$2 shows what $1 showed"
  return 0
}

install_system
# The graphics docks' card with its driver working, so that the driver page
# asks for no restart.
export VORN_DEVICE_TREE="$work/devices.json"
cat >"$VORN_DEVICE_TREE" <<'JSON'
{"devices": [
  {"class": "display", "description": "NVIDIA GeForce RTX 5060 Ti", "hardwareId": "PCI\\VEN_10DE&DEV_2D04",
   "instanceId": "PCI\\VEN_10DE&DEV_2D04\\4&1A2B3C4D&0&0008", "started": true,
   "driverKey": "{4d36e968-e325-11ce-bfc1-08002be10318}\\0001", "driverVersion": "32.0.15.6094"}
]}
JSON
start_peers

step "With the Zuno accessory attached: the PC page and the Zuno tab"
first_start
wait_until 1800 said "change type is: zuno" || fail "Vorn was not told of the Zuno accessory"
cancel_app_offer
shot 01-pc-page-zuno-attached

step "attach 1: the dock's notification leads to the dock page"
attach 1 dock
wait_until 1800 notification_shown || fail "no notification of the dock"
shot 02-dock-notification
click_restore
wait_until 1800 said "toDockAccesssory signal received in QML" || fail "the notification did not ask for the dock page"
shot 03-dock-page
page_changed 01-pc-page-zuno-attached 03-dock-page

step "attach 5: the graphics dock's notification leads to its page"
# The dock's notification closes itself after 5 s.
wait_until 1800 notification_gone || fail "the dock's notification stayed"
attach 5 graphicscirra
wait_until 1800 notification_shown || fail "no notification of the graphics dock"
click_restore
wait_until 1800 said "toGpuAccesssory signal received in QML" || fail "the notification did not ask for the graphics page"
shot 04-graphics-page
page_changed 03-dock-page 04-graphics-page

step "attach 4: the PC page with the Zuno tab; the tab leads to the Zuno page"
attach 4 zuno
shot 05-zuno-attached
page_changed 04-graphics-page 05-zuno-attached
# The accessory tab: right of the PC tab on the bottom bar.
click_in_window 430 "H - 40"
shot 06-zuno-page
page_changed 05-zuno-attached 06-zuno-page

step "Done"
