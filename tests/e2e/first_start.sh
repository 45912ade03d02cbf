#!/usr/bin/env bash
# The whole system on its simulated defaults, as a user meets it: the
# programs installed into a fresh folder, started as scripts/run starts them,
# on a virtual display of their own, and driven only by input events from
# outside (xdotool). Each step leaves a screenshot in the gallery folder.
#
#   first_start.sh BUILD_DIR GALLERY_DIR
set -euo pipefail

build=$1
gallery=$2
work=$(mktemp -d)
stage="$work/stage"
rundir="$work/run"
source "$(dirname "$0")/../../scripts/system.sh"

stop_all_at_exit
trap 'stop_all; rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*" >&2
  for log in "$rundir"/*.log "$rundir"/scm/state/log/*.log; do
    [ -f "$log" ] && { echo "--- $log (last lines)"; tail -n 40 "$log"; }
  done >&2
  exit 1
}

step() {
  echo "== $*"
}

# The pointer leaves the window first, so that nothing shows under it.
shot() {
  xdotool mousemove 0 0
  screenshot_when_still "$gallery/$1.png"
  echo "   screenshot: $gallery/$1.png"
}

vorn_window() {
  xdotool search --onlyvisible --pid "$vorn_pid" 2>/dev/null | head -n 1
}

window_shown() {
  [ -n "$(vorn_window)" ]
}

# A click at a point of Vorn's window; the point's x is given from the
# window's width W, as in "W / 2".
click_in_window() {
  local window X Y WIDTH W
  window=$(vorn_window)
  [ -n "$window" ] || fail "Vorn shows no window"
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH)=[0-9]+$')"
  W=$WIDTH
  xdotool mousemove "$((X + $1))" "$((Y + $2))" click 1
}

start_value() {
  sed -n 's/^start=//p' "$stage/start_config.ini" 2>/dev/null
}

window_hidden() {
  ! window_shown
}

raise_ended() {
  ! kill -0 "$raise_pid" 2>/dev/null
}

first_start_recorded() {
  [ -n "$(start_value)" ]
}

rm -rf "$gallery"
mkdir -p "$gallery" "$rundir"
cmake --install "$build" --prefix "$stage" >/dev/null || fail "the installation could not be staged"

start_virtual_display || fail "no virtual display"
start_simulated_ec || fail "no simulated EC"
start_web_service || fail "no stand-in web service"
start_service_manager || fail "no service manager"

# The welcome page goes as soon as the start-up has loaded its data, before
# a loaded machine's screen is still: the first grab is the privacy page.
step "First start: the privacy page after the welcome page"
start_control_centre first-start.log
wait_for_vorn_output "Main.qml Load----" || fail "Vorn did not load its window"
wait_for_service || fail "Vorn did not install and start VornService"
wait_for_vorn_output "PrivacyPage load---" || fail "the first start did not show the privacy page"
shot 01-privacy
[ -z "$(start_value)" ] || fail "the first start was recorded before the start button"

step "The privacy page's start button leads to the main window"
# The button: 90 x 31 px, centred, 560 px from the window's top.
click_in_window "W / 2" 575
wait_until 1800 first_start_recorded
[[ "$(start_value)" =~ ^[12]$ ]] || fail "the start button did not record the first start"
shot 02-main-window
cmp -s "$gallery/01-privacy.png" "$gallery/02-main-window.png" && fail "the privacy page stayed"

step "The close button hides the window; a later start shows it again and ends"
# The close button: 50 x 35 px in the title bar's right corner.
click_in_window "W - 25" 17
wait_until 1800 window_hidden || fail "the close button did not hide the window"
grep -qF "Hide Window" "$vorn_log" || fail "the window went without hiding"
kill -0 "$vorn_pid" 2>/dev/null || fail "Vorn ended at the close button"
(cd "$stage" && exec ./Vorn) >"$rundir/raise.log" 2>&1 &
raise_pid=$!
wait_until 1800 raise_ended || fail "the later start did not end"
wait "$raise_pid" || true
wait_until 1800 window_shown || fail "the later start did not show the window again"
shot 03-shown-again

step "Vorn ended, VornService stays"
stop_control_centre
[[ "$("$stage/bin/sc" query VornService 2>&1)" == *RUNNING* ]] || fail "VornService did not stay running"

step "The second start goes straight to the main window"
start_control_centre second-start.log
wait_for_vorn_output "Background data loading completed" || fail "the second start did not load its data"
shot 04-second-start
grep -qF "PrivacyPage load---" "$vorn_log" && fail "the second start showed the privacy page again"

step "Done"
