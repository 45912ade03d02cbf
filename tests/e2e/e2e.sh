# Shared by the end-to-end cases: the whole system on its simulated defaults,
# as a user meets it. Each case installs the programs into a fresh folder of
# its own, starts them as scripts/run starts them, on a virtual display of
# its own, drives them only by input events from outside (xdotool) and by
# what a peer or the simulated hardware does, and leaves a screenshot of each
# step in its gallery folder.
#
#   CASE.sh BUILD_DIR GALLERY_DIR
#
# The programs find each other by machine-wide names (the updater and the
# uninstall helper look for "Vorn.exe" and "VornService.exe" among the
# running processes), so a case runs as on a machine of its own: in process
# and IPC namespaces of its own, with a D-Bus session (and in it the keyring
# of the credential store) of its own. Its display is its own too, out of
# reach of every other display of the machine and they of its: an X server
# removes another's socket of its number, and takes another namespace's
# lock file for stale, so the case has a temporary folder of its own (and in
# it the X socket folder) and a network namespace of its own (for the
# abstract sockets), in which the loopback that the stand-in web service
# listens on is up; its server finds its number by its sockets alone and
# leaves no lock file on the machine. A user other than root has a user
# namespace of their own for these (its root is that user). Everything in it
# ends with it.
set -euo pipefail
case ${VORN_E2E_MACHINE:-} in
  "")
    source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/pc_namespace.sh"
    export VORN_E2E_MACHINE=starting
    exec_as_own_machine "--pid --ipc --net --kill-child --mount-proc" bash "$0" "$@" ;;
  starting)
    ip link set lo up
    mount -t tmpfs -o mode=1777 machine-tmp /tmp
    mkdir -m 1777 /tmp/.X11-unix
    VORN_E2E_MACHINE=1 exec dbus-run-session -- bash "$0" "$@" ;;
esac

build=$1
gallery=$2
e2e=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
source "$e2e/../../scripts/system.sh"
# The PC of the model the case runs, in a folder of its own as scripts/run
# has it: "rundir", and its installation "stage".
use_case_pc() {
  use_pc_of_model "$work/run" "$e2e/../../sim/pc/models" || exit 1
}
use_case_pc

stop_all_at_exit
trap end_case EXIT

fail() {
  echo "FAILED: $*" >&2
  show_logs
  exit 1
}

show_logs() {
  for log in "$rundir"/*.log "$rundir"/scm/state/log/*.log "$stage"/*Log.txt; do
    [ -f "$log" ] && { echo "--- $log (last lines)"; tail -n 40 "$log"; }
  done >&2
}

# However the case ends, a Vorn still running is stopped as at the session's
# end, and the case fails unless it ends with 0.
end_case() {
  local status=$?
  if ! stop_control_centre && [ "$status" -eq 0 ]; then
    echo "FAILED: Vorn did not end with 0 when it was stopped at the end of the case" >&2
    show_logs
    status=1
  fi
  stop_all || status=1
  rm -rf "$work"
  exit "$status"
}

step() {
  echo "== [${SECONDS}s] $*"
}

# The pointer leaves the window first, so that nothing shows under it.
shot() {
  xdotool mousemove 0 0
  screenshot_when_still "$gallery/$1.png"
  echo "   screenshot: $gallery/$1.png"
}

# One grab at once, of a screen that moves (a progress bar) or goes soon.
shot_now() {
  import -window root "png:$gallery/$1.png"
  echo "   screenshot: $gallery/$1.png"
}

vorn_window() {
  xdotool search --onlyvisible --pid "$vorn_pid" 2>/dev/null | head -n 1
}

window_shown() {
  [ -n "$(vorn_window)" ]
}

window_hidden() {
  ! window_shown
}

# A point of Vorn's window on the screen, "X Y", given from the window's
# width W and height H, as in "W / 2".
window_point() {
  local window
  window=$(vorn_window)
  [ -n "$window" ] || fail "Vorn shows no window"
  point_of_window "$window" "$1" "$2"
}

# The pointer to a point of Vorn's window.
point_in_window() {
  local x y
  read -r x y <<<"$(window_point "$1" "$2")" && [ -n "$y" ] || exit 1
  xdotool mousemove "$x" "$y"
}

click_in_window() {
  point_in_window "$1" "$2"
  xdotool click 1
}

# The wheel turned down, a notch at a time, over a point of the window.
scroll_down_in_window() {
  local notch
  point_in_window "$1" "$2"
  for notch in $(seq "$3"); do
    xdotool click 5
  done
}

# The colour of a point of the window as the screen shows it now, as in
# "F2F3F4".
colour_in_window() {
  local x y
  read -r x y <<<"$(window_point "$1" "$2")" && [ -n "$y" ] || exit 1
  import -window root -crop "1x1+$x+$y" -depth 8 txt:- 2>/dev/null | sed -n 's/.*#\([0-9A-F]\{6\}\).*/\1/p'
}

# Whether a point of the window shows a colour, as in "F2F3F4".
colour_is() {
  [ "$(colour_in_window "$1" "$2")" = "$3" ]
}

# The account picture (36 x 36, 24 from the window's right and 45 from its
# top) opens the user menu.
open_user_menu() {
  click_in_window "W - 42" 63
  wait_until 1800 colour_is "W - 240" 100 FFFFFF || fail "the account picture opened no menu"
}

# The sample fixture's first account (sim/web/fixture/sample/accounts.json).
readonly sample_email=ada@example.com
readonly sample_password='sample+Pass&1'

readonly accent=1E95D4

# The title icon of the 350 x 350 account pop-ups centred in the window,
# inside the style's 12 px padding.
account_popup_shown() {
  colour_is "W / 2 - 137" "H / 2 - 141" "$accent"
}

# The sign-in pop-up's button, 258 px from its top, left of its text.
sign_in_button_shown() {
  colour_is "W / 2 - 50" "H / 2 + 92" "$accent"
}

# The user menu's first row (the sign-in entry while nobody is signed in)
# opens the sign-in choice, whose e-mail icon opens the sign-in pop-up in
# e-mail mode, its e-mail field focused.
open_sign_in() {
  open_user_menu
  click_in_window "W - 170" 117
  wait_until 1800 account_popup_shown || fail "the sign-in row opened no choice"
  click_in_window "W / 2 - 63" "H / 2 + 7"
  wait_until 1800 sign_in_button_shown || fail "the choice's e-mail icon opened no sign-in pop-up"
}

# The sign-in pop-up filled in with the sample account, "Remember me" as it
# comes (checked): the e-mail field has the focus; Enter moves on to the
# password field and, there, signs in. The filled pop-up is grabbed into the
# shot named, if any.
sign_in_with_sample_account() {
  xdotool type --delay 40 "$sample_email"
  xdotool key Return
  xdotool type --delay 40 "$sample_password"
  [ -z "${1:-}" ] || shot "$1"
  xdotool key Return
  wait_for_vorn_output "Credentials_log: Credential saved when user login success with remember" \
    || fail "the sign-in did not succeed and store the account"
}

# Whether the programs run under AddressSanitizer: its allocator keeps what
# they free resident for a while (its quarantine, 256 MB by default) and gives
# nothing back to a trim.
under_address_sanitizer() {
  grep -q '^VORN_SANITIZE:STRING=.*address' "$build/CMakeCache.txt" 2>/dev/null
}

# What the stand-in web service's control interface answers at a path (a
# GET unless further curl arguments say otherwise). The run's secret, from
# the owner-only ports file, reaches curl on its standard input, never on a
# command line that other users can read.
websim_control() {
  local port secret
  read -r port secret < <(python3 -c '
import json, sys
ports = json.load(open(sys.argv[1]))
print(ports["controlPort"], ports["controlSecret"])' "$rundir/websim-ports.json")
  printf 'header = "Control-Secret: %s"\n' "$secret" | curl -sf -K - "${@:2}" "http://127.0.0.1:$port$1"
}

# The last code of a verification type that the service "sent" to an
# address (or to area code and number, "86 13800000001"), or nothing.
sent_code() {
  websim_control /codes | python3 -c '
import json, sys
codes = [c["code"] for c in json.load(sys.stdin) if c["target"] == sys.argv[1] and c["verificationType"] == sys.argv[2]]
print(codes[-1] if codes else "")' "$1" "$2"
}

# How many requests for a path the service has received.
requests_received() {
  websim_control "/received?path=$1" | python3 -c 'import json, sys; print(len(json.load(sys.stdin)))'
}

# A member of the JSON body of the last request for a path that the service
# has received, or nothing.
last_request_member() {
  websim_control "/received?path=$1" | python3 -c '
import json, sys
received = json.load(sys.stdin)
print(json.loads(received[-1]["body"]).get(sys.argv[1], "") if received else "")' "$2"
}

# The buttons of an update pop-up (500 x 580, centred in the window), 152 x 31
# and 28 px above its bottom edge: the left one (download, update now) 91 px
# and the right one (cancel) 261 px from its left edge.
click_popup_button() {
  case $1 in
    left) click_in_window "W / 2 - 83" "H / 2 + 246" ;;
    right) click_in_window "W / 2 + 87" "H / 2 + 246" ;;
  esac
}

# The start-up's application check finds the sample's newer version and
# offers it in a pop-up of its own: a user who wants something else first
# cancels it. The pop-up is grabbed (into the shot named, if any) once it is
# drawn.
cancel_app_offer() {
  wait_for_vorn_output "app has update when check." || fail "no application update was offered"
  shot "${1:-app-offer}"
  [ -n "${1:-}" ] || rm -f "$gallery/app-offer.png"
  click_popup_button right
}

start_value() {
  sed -n 's/^start=//p' "$stage/start_config.ini" 2>/dev/null
}

first_start_recorded() {
  [ -n "$(start_value)" ]
}

service_state() {
  "$stage/bin/sc" query VornService 2>&1
}

# The installation in the case's folder; the programs' home is the case's
# own too.
install_system() {
  rm -rf "$gallery"
  mkdir -p "$gallery" "$rundir" "$work/home"
  export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_CACHE_HOME="$work/home/.cache"
  cmake --install "$build" --prefix "$stage" >/dev/null || fail "the installation could not be staged"
}

# Its peers: the display, the simulated EC, the stand-in web service (with
# the fixture folder given, the sample data by default) and the service
# manager.
start_peers() {
  start_keyring || fail "no keyring"
  start_virtual_display || fail "no virtual display"
  start_simulated_ec || fail "no simulated EC"
  start_web_service "$@" || fail "no stand-in web service"
  start_service_manager || fail "no service manager"
}

start_system() {
  install_system
  start_peers
}

# Vorn's windows by size, "WIDTH HEIGHT X Y" each.
vorn_windows() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$vorn_pid" 2>/dev/null); do
    (eval "$(xdotool getwindowgeometry --shell "$window")" && echo "$WIDTH $HEIGHT $X $Y")
  done
}

# The tray icon: the smallest window of Vorn's, in the notification area.
tray_icon() {
  vorn_windows | awk '$1 <= 32 && $2 <= 32 { print; exit }'
}

# The tray's menu: 160 x 100, its update button above its quit button.
tray_menu() {
  vorn_windows | awk '$1 == 160 && $2 == 100 { print; exit }'
}

open_tray_menu() {
  local width height x y
  wait_until 1800 tray_icon_shown || fail "Vorn shows no tray icon"
  read -r width height x y <<<"$(tray_icon)"
  xdotool mousemove "$((x + width / 2))" "$((y + height / 2))" click 3
  wait_until 600 tray_menu_shown || fail "the tray icon opened no menu"
}

tray_icon_shown() {
  [ -n "$(tray_icon)" ]
}

tray_menu_shown() {
  [ -n "$(tray_menu)" ]
}

# A button of the open tray menu: "update" or "quit".
click_tray_menu() {
  local width height x y row
  read -r width height x y <<<"$(tray_menu)"
  case $1 in
    update) row=23 ;;
    quit) row=61 ;;
  esac
  xdotool mousemove "$((x + width / 2))" "$((y + row))" click 1
}

# The notification of an attached dock or graphics dock: a window of Vorn's
# other than the main window and the tray icon, in the screen's lower right
# corner.
notification() {
  local main window WIDTH HEIGHT
  main=$(vorn_window)
  for window in $(xdotool search --onlyvisible --pid "$vorn_pid" 2>/dev/null); do
    [ "$window" != "$main" ] || continue
    eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=[0-9]+$')"
    [ "${WIDTH:-0}" -gt 32 ] || [ "${HEIGHT:-0}" -gt 32 ] || continue
    echo "$window"
    return 0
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

# A whole line of Vorn's output.
said_line() {
  grep -qxF -- "$1" "$vorn_log"
}

# Whether Vorn's log holds the text nowhere. A log grep cannot read fails as
# one that holds it: grep ends with 2 then, not with 1.
never_said() {
  local status=0
  grep -qF -- "$1" "$vorn_log" || status=$?
  [ "$status" -eq 1 ]
}

# Whether Vorn's log holds the number nowhere as a number of its own, neither
# plain nor in a form body's percent-escapes. A log that cannot be read fails
# as one that holds it.
never_said_number() {
  python3 - "$1" "$vorn_log" <<'EOF'
import re, sys, urllib.parse
text = urllib.parse.unquote(open(sys.argv[2], errors="replace").read())
sys.exit(1 if re.search(r"(?<![0-9])" + re.escape(sys.argv[1]) + r"(?![0-9])", text) else 0)
EOF
}

# Has the service's next code be one that Vorn's log does not hold yet: a
# four-digit code may stand there by chance (a driver version, a year, a
# size), and a later find of this one then is the code's own.
next_code_unsaid() {
  local code
  until code=$(printf '%04d' $((RANDOM % 10000))) && never_said_number "$code"; do :; done
  websim_control /codes/next -X POST -H "Content-Type: application/json" --data "{\"code\":\"$code\"}" >/dev/null
}

times_said() {
  grep -cF -- "$1" "$vorn_log" || true
}

said_more_than() {
  [ "$(times_said "$1")" -gt "$2" ]
}

# Vorn's start-up asks for the PC's power mode twice; the first "hide"
# answer hides the card and asks the service to take the limits over
# ("first"), whose answer shows the card again with the mode applied, and
# the repeated one changes nothing: settled once both answers have come, a
# first-mode answer has come after the first and no power-mode request is
# open.
power_mode_settled() {
  awk '/after divided: \{"cmd":"getVornPowerMode","data":"hide"\}/ { hides++ }
       /ec power mode first is/ && hides { shown = 1 }
       /^\{"cmd":"powerModeControl",/ { open++ }
       /after divided: \{"cmd":"powerModeControl",/ { open-- }
       END { exit !(hides >= 2 && shown && open == 0) }' "$vorn_log"
}

# Alike to within a shade (the text's smoothing may differ by one).
same_picture() {
  [ "$(compare -metric AE -fuzz 10% "$gallery/$1.png" "$gallery/$2.png" null: 2>&1)" = "0" ]
}

# Attaches, in the simulated EC, the accessory of a code and waits until
# Vorn has been told of its type word once more.
attach() {
  local before
  before=$(times_said "change type is: $2")
  ecsimctl attach "$1" >/dev/null || fail "the simulated EC did not attach $1"
  wait_until 1800 said_more_than "change type is: $2" "$before" || fail "Vorn was not told of \"$2\""
}

# The host page's card column (436 px wide, 44 px in), scrolled to its end
# with the wheel over it; the device upgrade card's header then lies 497 px
# down, and a click there opens the card. Its firmware rows have their
# buttons 386 px in: the EC row's (the middle one of three) 438 px down, the
# BIOS row's below it.
ec_row_button=438
bios_row_button=507
open_device_upgrade_card() {
  scroll_down_in_window 250 400 20
  click_in_window 250 497
  scroll_down_in_window 250 400 20
}

# The first start as a user makes it: Vorn installs and starts its service
# and shows the privacy page, whose start button leads to the main window.
# The welcome page goes as soon as the start-up has loaded its data, before
# a loaded machine's screen is still: the first grab is the privacy page.
first_start() {
  start_control_centre first-start.log
  wait_for_vorn_output "Main.qml Load----" || fail "Vorn did not load its window"
  wait_for_service || fail "Vorn did not install and start VornService"
  accept_privacy_page "$@"
}

# The privacy page of the first start (grabbed into the shot named, if any):
# its start button leads to the main window.
accept_privacy_page() {
  wait_for_vorn_output "PrivacyPage load---" || fail "the first start did not show the privacy page"
  [ -z "${1:-}" ] || shot "$1"
  [ -z "$(start_value)" ] || fail "the first start was recorded before the start button"
  # The button: 90 x 31 px, centred, 560 px from the window's top.
  click_in_window "W / 2" 575
  wait_until 1800 first_start_recorded
  [[ "$(start_value)" =~ ^[12]$ ]] || fail "the start button did not record the first start"
}
