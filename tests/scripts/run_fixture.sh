# What a test of scripts/run as a user meets it starts from: a checkout of
# its own (the scripts and the models, linked) whose build is the one given, so that the
# run's PC lies in a folder of the test's own; the run on a pseudo-terminal
# of its own (tests/scripts/terminal.py), typed at and read as a user's
# terminal; the run's Vorn driven on the run's own display from outside.
#   source run_fixture.sh BUILD_DIR
# The build is configured and built already: the run's build step is a
# stand-in that does nothing, its staging installs from the build given.
set -euo pipefail
tests=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$tests/../.." && pwd)
real_build=$(cd "$1" && pwd)
work=$(mktemp -d)
checkout="$work/checkout"
rundir="$checkout/build/run/P6202"
stage="$rundir/installation"
vorn_log="$rundir/vorn.log"
mkdir -p "$checkout/scripts" "$checkout/vorn/web/frame" "$checkout/sim/pc" "$work/bin"
ln -s "$top"/scripts/* "$checkout/scripts/"
ln -s "$top/sim/pc/models" "$checkout/sim/pc/"
ln -s "$top/vorn/web/frame/WebTiming.h" "$checkout/vorn/web/frame/"
cat >"$work/bin/cmake" <<STANDIN
#!/usr/bin/env bash
# The build is done: a build step says so as Ninja does when it has nothing
# to do, and keeps its arguments in cmake-build.args; the staging installs
# from the build given.
case \$1 in
  --build)
    echo "\$*" >"$work/cmake-build.args"
    printf '[0/2] Re-checking globbed directories...\nninja: no work to do.\n' ;;
  --install)
    shift 2
    exec "$(command -v cmake)" --install "$real_build" "\$@" ;;
esac
STANDIN
chmod +x "$work/bin/cmake"
export PATH="$work/bin:$PATH"
unset DISPLAY WAYLAND_DISPLAY
source "$top/scripts/system.sh"
trap end_test EXIT

fail() {
  echo "FAILED: $*"
  for out in "$work"/*.out "$rundir"/vorn*.log "$rundir/scm/state/log/VornService.log" "$stage/VornAppUpdateLog.txt"; do
    [ -f "$out" ] && { echo "--- $out (last lines)"; tail -n 30 "$out"; }
  done
  exit 1
}

# Every run still going is told to end as a user ends it (Ctrl-C), and
# whatever of it is left then killed; so are the processes the test started
# beside them (ended_at_end).
ended_at_end=()
end_test() {
  local status=$? name
  kill "${ended_at_end[@]}" 2>/dev/null || true
  for name in "${!run_terminal[@]}"; do
    kill -0 "${run_terminal[$name]}" 2>/dev/null || continue
    press_ctrl_c "$name"
    wait_until 1200 run_ended "$name" || kill -KILL "$(run_shell "$name")" 2>/dev/null || true
  done
  kill_leftover_pc
  rm -rf "$work"
  exit "$status"
}

# A run whose stop did not end its programs: its namespace's first process
# (which takes them all with it), and its socket folder.
kill_leftover_pc() {
  local key value rest
  [ -f "$rundir/running" ] || return 0
  while read -r key value rest; do
    case $key in
      pc) kill -KILL "$value" 2>/dev/null || true ;;
      sockets) rm -rf "$value" ;;
    esac
  done <"$rundir/running"
}

declare -A run_terminal=()

# scripts/run started on a terminal of its own as the run named; its console
# in $work/NAME.out.
start_run() {
  : >"$work/$1.out"
  python3 "$tests/terminal.py" "$work/$1.out" "$work/$1.keys" -- bash "$checkout/scripts/run" \
    </dev/null >/dev/null 2>&1 &
  run_terminal[$1]=$!
}

# The run's shell: the process the terminal runs.
run_shell() {
  ps -o pid= --ppid "${run_terminal[$1]}" | tr -d ' '
}

press_ctrl_c() {
  printf '\003' >"$work/$1.keys"
}

run_ended() {
  ! kill -0 "${run_terminal[$1]}" 2>/dev/null
}

# The run's exit status, once it has ended (its terminal's program).
run_status() {
  local status=0
  wait "${run_terminal[$1]}" || status=$?
  echo "$status"
}

console_says() {
  grep -qF -- "$2" "$work/$1.out"
}

# Waits for a line of the run's console while the run goes on.
wait_for_console() {
  wait_until 1800 console_said_or_ended "$1" "$2" && console_says "$1" "$2"
}

console_said_or_ended() {
  console_says "$1" "$2" || run_ended "$1"
}

vorn_log_says() {
  grep -qF -- "$1" "$vorn_log" 2>/dev/null
}

# The run's display, as its console names it.
use_display_of_run() {
  wait_for_console "$1" "A virtual display :" || fail "the run named no display of its own"
  export DISPLAY=$(sed -n 's/^A virtual display \(:[0-9]*\) .*/\1/p' "$work/$1.out" | tail -n 1)
}

# Vorn's main window: the largest window of the class "Vorn" shown on the
# run's display.
vorn_window() {
  largest_of_windows $(xdotool search --onlyvisible --class '^Vorn$' 2>/dev/null)
}

# A click at a point of the main window given from its width W and height H.
click_in_window() {
  local window x y
  window=$(vorn_window)
  [ -n "$window" ] || fail "Vorn shows no window"
  read -r x y <<<"$(point_of_window "$window" "$1" "$2")"
  xdotool mousemove "$x" "$y" click 1
}

# A new PC's first start: the privacy page's start button (90 x 31, centred,
# 560 px from the top) leads to the main window, over which the start-up's
# check offers the sample's application update.
pass_privacy_page() {
  wait_until 1800 vorn_log_says "PrivacyPage load---" || fail "the run's Vorn showed no privacy page"
  sleep 1
  click_in_window "W / 2" 575
  wait_until 1800 vorn_log_says "app has update when check." || fail "no application update was offered"
  sleep 1
}

# The update pop-up's left button (500 x 580 centred, the button 152 x 31,
# 28 px above its bottom, 91 px from its left): its download, then Update
# Now, which hands over to the update tool.
download_and_hand_over() {
  click_in_window "W / 2 - 83" "H / 2 + 246"
  wait_until 1800 vorn_log_says "appUpdatePackagesDownLoad successful!" || fail "the package was not downloaded"
  sleep 1
  click_in_window "W / 2 - 83" "H / 2 + 246"
}

# The PC's namespace's first process, as the machine counts it.
pc_machine_pid() {
  [ ! -f "$rundir/running" ] || awk '$1 == "pc" { print $2 }' "$rundir/running"
}

# A command run in the background where the PC's programs see it: in the
# PC's namespaces (on the machine for a run that has none).
start_in_pc() {
  local pid user=()
  pid=$(pc_machine_pid)
  if [ -z "$pid" ]; then
    "$@" &
    return 0
  fi
  [ "$(id -u)" -eq 0 ] || user=(--user --preserve-credentials)
  nsenter --target "$pid" "${user[@]}" --pid --mount -- "$@" &
  disown
}
