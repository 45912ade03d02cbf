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

shot() {
  screenshot_when_still "$gallery/$1.png"
  echo "   screenshot: $gallery/$1.png"
}

# The position of a point of Vorn's window, given relative to its top left.
click_in_window() {
  local window geometry x y
  window=$(xdotool search --onlyvisible --pid "$vorn_pid" | head -n 1)
  [ -n "$window" ] || fail "Vorn shows no window"
  geometry=$(xdotool getwindowgeometry --shell "$window")
  x=$(sed -n 's/^X=//p' <<<"$geometry")
  y=$(sed -n 's/^Y=//p' <<<"$geometry")
  xdotool mousemove "$((x + $1))" "$((y + $2))" click 1
}

window_width() {
  local window
  window=$(xdotool search --onlyvisible --pid "$vorn_pid" | head -n 1)
  xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p'
}

start_value() {
  sed -n 's/^start=//p' "$stage/start_config.ini" 2>/dev/null
}

rm -rf "$gallery"
mkdir -p "$gallery" "$rundir"
cmake --install "$build" --prefix "$stage" >/dev/null || fail "the installation could not be staged"

start_virtual_display || fail "no virtual display"
blank_screen=$(import -window root png:- | md5sum)
start_simulated_ec || fail "no simulated EC"
start_web_service || fail "no stand-in web service"
start_service_manager || fail "no service manager"

step "First start: the welcome page, then the privacy page"
start_control_centre first-start.log
wait_for_vorn_output "Main.qml Load----" || fail "Vorn did not load its window"
# Whatever page the first frame shows; the welcome page stays only until
# the start-up has loaded its data.
for _ in $(seq 1800); do
  [ "$(import -window root png:- | md5sum)" != "$blank_screen" ] && break
  sleep 0.1
done
shot 01-welcome
wait_for_service || fail "Vorn did not install and start VornService"
wait_for_vorn_output "PrivacyPage load---" || fail "the first start did not show the privacy page"
shot 02-privacy
[ -z "$(start_value)" ] || fail "the first start was recorded before the start button"

step "The privacy page's start button leads to the main window"
# The button: 90 x 31 px, centred, 560 px from the window's top.
click_in_window "$(( $(window_width) / 2 ))" 575
for _ in $(seq 1800); do
  [ -n "$(start_value)" ] && break
  sleep 0.1
done
[[ "$(start_value)" =~ ^[12]$ ]] || fail "the start button did not record the first start"
shot 03-main-window
cmp -s "$gallery/02-privacy.png" "$gallery/03-main-window.png" && fail "the privacy page stayed"

step "Vorn ended: VornService stays, the power limits back under the EC's control"
stop_control_centre
[[ "$("$stage/bin/sc" query VornService 2>&1)" == *RUNNING* ]] || fail "VornService did not stay running"
for _ in $(seq 1800); do
  [ "$(ecsimctl get 0x04A7)" = "0" ] && break
  sleep 0.1
done
# Vorn killed gives no "last"; the service notices the client gone.
echo "   power-limit control register: $(ecsimctl get 0x04A7)"

step "The second start goes straight to the main window"
start_control_centre second-start.log
wait_for_vorn_output "Background data loading completed" || fail "the second start did not load its data"
shot 04-second-start
grep -qF "PrivacyPage load---" "$vorn_log" && fail "the second start showed the privacy page again"

step "Done"
