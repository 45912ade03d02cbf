#!/usr/bin/env bash
# An application update that Vorn refuses: the package is no archive, so
# after its download Vorn does not hand over to the updater. The
# application-updating page goes again, the failure shows as for a failed
# download, the service and Vorn stay, and the window takes clicks again.
# The tray's "Update now" then downloads the refused package again rather
# than offering it as downloaded, and a second refusal shows the failure.
#   app_update_refused.sh BUILD_DIR GALLERY_DIR
source "$(dirname "$0")/e2e.sh"

readonly package_path=/app/upgrade/app/upgrade/Vorn_v1.61_b1

# The sample data with a package in place of the sample's that is no archive.
broken_package_fixture() {
  cp -r "$stage/sim/web-sample" "$work/web"
  printf 'Not an archive.\n' >"$work/web/packages/Vorn_v1.61_b1.zip"
}

install_system
broken_package_fixture
start_peers "$work/web"
start_tray_host || fail "no notification area"

step "The start-up's check offers the newer version"
first_start
wait_for_vorn_output "app has update when check." || fail "no application update was offered"
shot 01-offer

step "Download: the sample's package, which does not unpack"
click_popup_button left
wait_for_vorn_output "appUpdatePackagesDownLoad successful!" || fail "the package was not downloaded"
shot 02-downloaded

step "Update now: Vorn refuses the package and shows the failure"
click_popup_button left
wait_for_vorn_output "Application update not handed over." || fail "Vorn did not refuse the package"
shot 03-refused
kill -0 "$vorn_pid" 2>/dev/null || fail "Vorn ended"
[[ "$(service_state)" == *RUNNING* ]] || fail "VornService did not stay"
[ ! -e "$stage/path.txt" ] || fail "path.txt was written"
program_pid "$stage/appUpdate3/VornAppUpdateTool" >/dev/null && fail "the updater was started"

step "The message's OK closes it, and the window takes clicks again"
click_in_window "W / 2" "H / 2 + 78"
shot 04-message-closed
open_user_menu
shot 05-user-menu
click_in_window "W - 42" 63

step "The tray's Update now downloads the refused package again, and its refusal shows again"
[ "$(requests_received "$package_path")" -eq 1 ] || fail "the package was not asked for once"
open_tray_menu
click_tray_menu update
wait_until 1800 said_more_than "appUpdatePackagesDownLoad successful!" 1 || fail "the refused package was not downloaded again"
[ "$(requests_received "$package_path")" -eq 2 ] || fail "the package was not asked for again"
shot 06-downloaded-again
click_popup_button left
wait_until 1800 said_more_than "Application update not handed over." 1 || fail "Vorn did not refuse the package again"
shot 07-refused-again
click_in_window "W / 2" "H / 2 + 78"
kill -0 "$vorn_pid" 2>/dev/null || fail "Vorn ended"

step "Done"
