#!/usr/bin/env bash
# An application update that Vorn refuses: the sample's package is no
# archive, so after its download Vorn does not hand over to the updater. The
# application-updating page goes again, the failure shows as for a failed
# download, the service and Vorn stay, and the window takes clicks again.
#   app_update_refused.sh BUILD_DIR GALLERY_DIR
source "$(dirname "$0")/e2e.sh"

start_system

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

step "Done"
