#!/usr/bin/env bash
# An application update as a user makes it: the start-up's check offers the
# newer version of the stand-in web service, the pop-up downloads it and
# hands over to VornAppUpdateTool, which waits for Vorn to end, removes the
# service, unpacks the package over the installation and starts Vorn again,
# which installs and starts its service anew.
#   app_update.sh BUILD_DIR GALLERY_DIR
source "$(dirname "$0")/e2e.sh"

# The sample data with a package that holds what a release does: the
# installation's tree at its top level, here the control centre's program
# and its release notes.
package_fixture() {
  local fixture="$work/web" tree="$work/package"
  cp -r "$stage/sim/web-sample" "$fixture"
  mkdir -p "$tree"
  cp "$stage/Vorn" "$tree/Vorn"
  printf 'Vorn 1.61: improved stability.\n' >"$tree/ReleaseNotes.txt"
  rm -f "$fixture/packages/Vorn_v1.61_b1.zip"
  (cd "$tree" && 7z a -tzip -bd -bso0 "$fixture/packages/Vorn_v1.61_b1.zip" Vorn ReleaseNotes.txt) \
    || fail "the package could not be made"
}

updater_pid() {
  program_pid "$stage/appUpdate3/VornAppUpdateTool"
}

updater_window_shown() {
  local pid
  pid=$(updater_pid) && [ -n "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null)" ]
}

updater_ended() {
  ! updater_pid >/dev/null
}

new_vorn_runs() {
  local pid
  pid=$(program_pid "$stage/Vorn") && [ "$pid" != "$old_vorn" ]
}

install_system
package_fixture
start_peers "$work/web"

step "The start-up's check offers the newer version"
first_start
wait_for_vorn_output "app has update when check." || fail "no application update was offered"
shot 01-offer

step "Download: the package comes from the stand-in web service"
click_popup_button left
wait_for_vorn_output "appUpdatePackagesDownLoad successful!" || fail "the package was not downloaded"
cmp -s "$stage/Vorn_v1.61_b1.zip" "$work/web/packages/Vorn_v1.61_b1.zip" || fail "the package was not saved whole"
shot 02-downloaded

step "Update now: Vorn hands over to the updater, which puts the package in place"
old_vorn=$vorn_pid
handed_over=$(date +%s)
click_popup_button left
wait_until 1800 updater_window_shown || fail "the updater showed no window"
shot_now 03-updater
wait "$old_vorn" || fail "Vorn did not end with 0 after handing over to the updater"
# Only once it has ended: until then a copy it makes of itself (the leak
# checker's tracer at its end, in a sanitizer build) runs its program file too.
wait_until 1800 new_vorn_runs || fail "the updater did not start Vorn again"
vorn_pid=$(program_pid "$stage/Vorn")
wait_until 1800 updater_ended || fail "the updater did not end"
grep -qF "app update finish!" "$stage/VornAppUpdateLog.txt" || fail "the updater did not finish"
[ "$(stat -c %Z "$stage/Vorn")" -ge "$handed_over" ] || fail "the program file was not replaced"
cmp -s "$stage/ReleaseNotes.txt" "$work/package/ReleaseNotes.txt" || fail "the package's files were not copied"
[ ! -e "$stage/path.txt" ] || fail "path.txt was left behind"
[ ! -e "$stage/.unpackedUpdate" ] || fail "the extraction folder was left behind"
grep -qF "deleteService finished" "$rundir/first-start.log" || fail "Vorn did not delete the service before the update"

step "The new Vorn installs and starts its service again and shows its main window"
wait_for_service || fail "VornService did not come back"
wait_until 1800 window_shown || fail "the new Vorn showed no window"
shot 04-after-update

step "Done"
