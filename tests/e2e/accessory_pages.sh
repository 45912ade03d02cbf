#!/usr/bin/env bash
# The accessory pages with the whole system behind them: the simulated EC
# changes the attached accessory, the service reports it to Vorn, and the
# user follows the accessory's notification (dock, graphics dock) or its tab
# (Zuno) to its page.
#   accessory_pages.sh BUILD_DIR GALLERY_DIR
source "$(dirname "$0")/e2e.sh"

# The Zuno page's own mark: the accessory's purple picture beside its cards,
# where the PC page shows its light background.
zuno_page_shown() {
  colour_is 700 250 8A6AA5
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
shot_now 02-dock-notification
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
wait_until 1800 zuno_page_shown || fail "the Zuno tab did not lead to the Zuno page"
shot 06-zuno-page
page_changed 05-zuno-attached 06-zuno-page

step "Done"
