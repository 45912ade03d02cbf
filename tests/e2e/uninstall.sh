#!/usr/bin/env bash
# The uninstall: Vorn quit from its tray leaves its service running; the
# uninstall helper, run from the installation folder as the uninstaller runs
# it, stops and deletes the service, makes sure its process has ended and
# removes the service's files from the system folder.
#   uninstall.sh BUILD_DIR GALLERY_DIR
source "$(dirname "$0")/e2e.sh"

system_files=(VornServiceLog.txt powermodeconfig.xml ecTypeCAction_config.ini graphicsRGB_config.ini)

service_process() {
  program_pid "$stage/VornService/VornService"
}

vorn_ended() {
  ! kill -0 "$vorn_pid" 2>/dev/null
}

start_system
start_tray_host || fail "no notification area"

step "Vorn runs with its service and its tray icon"
first_start
cancel_app_offer
shot 01-main-window
[ -e "$rundir/scm/system/VornServiceLog.txt" ] || fail "the service keeps no log in the system folder"

step "Quit from the tray menu: Vorn ends, its service stays"
open_tray_menu
shot_now 02-tray-menu
click_tray_menu quit
wait_until 1800 vorn_ended || fail "Vorn did not end at the tray's quit button"
wait_for_control_centre || fail "Vorn did not end with 0 at the tray's quit button"
[[ "$(service_state)" == *RUNNING* ]] || fail "VornService did not stay running"
shot 03-quit

step "The uninstall helper removes the service and its files"
code=0
(cd "$stage" && exec ./VornUninstall) >"$rundir/uninstall.log" 2>&1 || code=$?
[ "$code" -eq 1 ] || fail "VornUninstall ended with $code instead of 1"
[[ "$(service_state)" == *"FAILED 1060"* ]] || fail "the service was not deleted: $(service_state)"
service_process >/dev/null && fail "the service's process still runs"
for name in "${system_files[@]}"; do
  [ ! -e "$rundir/scm/system/$name" ] || fail "$name was left in the system folder"
done
grep -qF "Vorn service is not running after delete for" "$stage/VornUninstallLog.txt" \
  || fail "the uninstall helper did not see the service end"

step "Done"
