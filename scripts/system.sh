# The system on its simulated defaults, started and stopped piece by piece:
# shared by scripts/run and the end-to-end test. The caller sets "stage" (the
# installation folder) and "rundir" (sockets, logs, registry, screenshots).
# Nothing touches real ports or devices. What the simulated PC keeps from one
# run to the next stays in the run folder: the EC's state, the registry, the
# service manager's services, the keyring.
# This file starts the whole and stops it; the simulated machine's pieces
# stand in files of their own beside it: the PC and its system root (pc.sh),
# the PC's own process namespace and its one run at a time
# (pc_namespace.sh), the desktop session (desktop_session.sh), the session's
# end, restarts and flashers (session_end.sh), the application update's
# hand-off (handoff.sh).
# It also holds the run's socket folder, the stand-in web service, Vorn's
# start and stop, and the waits they share.

for piece in pc pc_namespace desktop_session session_end handoff; do
  source "$(dirname "${BASH_SOURCE[0]}")/$piece.sh"
done
unset piece

# Runs the check until it succeeds, while the process it waits for lives.
wait_for_start() {
  local what=$1 pid=$2 log=$3
  shift 3
  for _ in $(seq 600); do
    "$@" >/dev/null 2>&1 && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  echo "$what did not start; see $rundir/$log" >&2
  return 1
}

# The stand-in web service with the sample data (or the fixture folder
# given), on free loopback ports; the programs reach it through the
# installation settings in their environment. The ports file also holds the
# secret of its control interface and is readable by its owner only.
start_web_service() {
  local ports="$rundir/websim-ports.json"
  rm -f "$ports"
  "$stage/sim/websimd" --fixture "${1:-$stage/sim/web-sample}" --ports-file "$ports" \
    >"$rundir/websimd.log" 2>&1 &
  websimd_pid=$!
  wait_for_start "The stand-in web service" "$websimd_pid" websimd.log test -s "$ports" || return 1
  VORN_WEBSERVICEPORT=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["port"])' "$ports")
  export VORN_WEBSERVICEHOST=127.0.0.1 VORN_WEBSERVICEPORT VORN_WEBSERVICESCHEME=http
  # The sample fixture's dummy service account.
  export VORN_SERVICEACCOUNTNAME=vorn-sample-service VORN_SERVICEACCOUNTPASSWORD=sample-service-password
  # The service is on loopback: whatever the machine's own network, Vorn
  # finds the network there (a given VORN_NETWORK_STATE holds).
  export VORN_NETWORK_STATE="${VORN_NETWORK_STATE:-connected}"
}

# Vorn, which at its start creates VornService when it is missing (automatic
# start, three restarts without delay) and starts it with "-exec" through sc.
# Its run-at-logon value and registry stay in the run folder; its output goes
# to the log named (vorn.log by default). Its single-instance marker (a
# socket) lives in a temporary folder of the run's own, so that runs side by
# side on one machine do not take each other's Vorn for their own.
start_control_centre() {
  export PATH="$stage/bin:$PATH"
  export VORN_REGISTRY_ROOT="$rundir/registry"
  make_socket_folder
  export TMPDIR="$run_sockets/tmp"
  mkdir -p "$TMPDIR"
  vorn_log="$rundir/${1:-vorn.log}"
  (cd "$stage" && exec ./Vorn) >"$vorn_log" 2>&1 &
  vorn_pid=$!
}

# The system as scripts/run starts it once the installation is staged:
# without a desktop, a virtual display with a notification area in a D-Bus
# session with an unlocked keyring of the run's own (on a desktop, its session
# and the user's keyring serve), first, for the service started under the
# service manager shows its dialogs on it; the simulated EC with its stand-in
# flashers, the stand-in web service with the sample data, the service
# manager; then Vorn, which installs and starts its service.
start_default_system() {
  mark_run_in_machine_log
  use_pc_user_folders
  if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    start_session_bus && start_keyring && start_virtual_display && start_tray_host || return 1
    echo "A virtual display $DISPLAY of the run's own, with a notification area, and a keyring of its own"
  fi
  start_simulated_ec || return 1
  place_stand_in_flashers
  echo "Simulated EC serving $VORN_ECSIM_SOCKET ($ec_start)"
  start_web_service || return 1
  echo "Stand-in web service on http://$VORN_WEBSERVICEHOST:$VORN_WEBSERVICEPORT with the sample data"
  start_service_manager || return 1
  start_control_centre
  # A screenshot of the window on the run's own display once its page shows
  # what it has to show: a new PC's privacy page, or the main window with the
  # service's answers in (for at most 30 s, as a model may lack some).
  if [ -n "${xvfb_pid:-}" ] && wait_for_vorn_output "Background data loading completed"; then
    wait_until 300 page_shown_whole || true
    screenshot_when_still "$rundir/vorn.png" "$(largest_window_of "$vorn_pid")"
    echo "A screenshot of Vorn's window on the virtual display $DISPLAY: $rundir/vorn.png"
  fi
  wait_for_service || return 1
  echo "VornService runs under scmd ($VORN_SCM_SOCKET), serving $VORN_PIPE_DIR/vornPipe"
  echo "The simulated PC's BIOS $(ecsimctl bios-version), EC firmware $(ecsimctl ec-version), published under $VORN_SYSTEM_ROOT"
}

# The run's sockets (the keyring's, the simulated EC's, the service
# manager's, the pipe's, Vorn's single-instance marker's) lie in a short
# folder of the run's own: a socket's path holds at most 107 bytes, and the
# run folder lies under the checkout, whose path may be longer. Made by the
# first start that needs it, removed at the run's end.
make_socket_folder() {
  [ -z "${run_sockets:-}" ] || return 0
  run_sockets=$(mktemp -d /tmp/vorn-run.XXXXXX) && chmod 755 "$run_sockets"
  record_socket_folder "$run_sockets"
}

remove_socket_folder() {
  [ -z "${run_sockets:-}" ] || rm -rf "$run_sockets"
  run_sockets=""
}

# Runs the check until it succeeds, for at most the bound in tenths of a
# second (by default three minutes, for a loaded machine).
wait_until() {
  local bound=$1
  shift
  for _ in $(seq "$bound"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Waits for a line of Vorn's output (a fixed text); false at once when Vorn
# ended without it.
wait_for_vorn_output() {
  wait_until 1800 vorn_said_or_ended "$1" && grep -qF -- "$1" "$vorn_log"
}

page_shown_whole() {
  grep -qF "PrivacyPage load---" "$vorn_log" || page_has_its_data
}

# The main window's page has the service's answers: the battery, the
# accessory attached, and the power mode (each request for it answered).
page_has_its_data() {
  awk '/received vorn battery num: / { battery = 1 }
       /change type is: / { accessory = 1 }
       /^\{"cmd":"(powerModeControl|getVornPowerMode)",/ { open++ }
       /after divided: \{"cmd":"(powerModeControl|getVornPowerMode)",/ { open--; answered = 1 }
       END { exit !(battery && accessory && answered && open <= 0) }' "$vorn_log"
}

vorn_said_or_ended() {
  grep -qF -- "$1" "$vorn_log" 2>/dev/null || ! kill -0 "$vorn_pid" 2>/dev/null
}

# Vorn runs until it is quit from its tray; it ends at once while its root
# document cannot be created (exit code 255). The Vorn that the update tool
# started is none of this script's children: it ended with 0 as far as can
# be told.
wait_for_control_centre() {
  local code=0
  ended_within_bound "$vorn_pid" || code=$?
  vorn_ended "$code"
}

# Vorn runs until it is quit from its tray. A machine restart that a program
# asks for meanwhile is carried out, and the run goes on with the system that
# it starts again; so does a hand-off to the application update tool, with
# the Vorn that the tool starts.
run_until_quit() {
  while [ -n "${vorn_pid:-}" ]; do
    if process_ended "$vorn_pid"; then
      app_update_running || break
      follow_app_update || return 1
    elif restart_requested; then
      restart_machine || echo "Vorn did not end with 0 at the restart; see $rundir/machine.log" >&2
      echo "The simulated machine restarted (see $rundir/machine.log); the run goes on, Vorn's output is now in $vorn_log"
    fi
    sleep 0.2
  done
  [ -z "${vorn_pid:-}" ] || wait_for_control_centre
}

# Runs the check until it succeeds, for at most the time a program gets to
# end when it is told to before it is killed: 30 s, scaled as the programs'
# own waits are, for Vorn's quit waits its own bounded waits.
within_session_end_bound() {
  local end=$((${EPOCHREALTIME/./} + $(awk -v scale="${VORN_TIME_SCALE:-1}" 'BEGIN { printf "%d", 30e6 * scale }')))
  until "$@"; do
    [ "${EPOCHREALTIME/./}" -lt "$end" ] || return 1
    sleep 0.05
  done
}

# Tells the process to end, and kills it when it has not within the bound.
stop_process() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || true
  ended_within_bound "$1" || true
}

# Waits for the process to end and kills it when it has not within the
# bound. The result is the exit status of a child of this script (137 when
# it was killed); one that another program started is none (wait gives 127)
# and has no status to read here: 0, or 137 when it was killed.
ended_within_bound() {
  local status=0 killed=false
  if ! within_session_end_bound process_ended "$1"; then
    kill -KILL "$1" 2>/dev/null || true
    killed=true
  fi
  wait "$1" 2>/dev/null || status=$?
  if [ "$status" -eq 127 ]; then
    status=0
    ! $killed || status=137
  fi
  return "$status"
}

# One that has ended but that its parent has not waited for yet runs no more.
process_ended() {
  local state
  ! state=$(ps -o stat= -p "$1" 2>/dev/null) || [[ $state == Z* ]]
}

# False unless Vorn ended with 0 within the bound.
stop_control_centre() {
  local status=0
  [ -n "${vorn_pid:-}" ] || return 0
  kill "$vorn_pid" 2>/dev/null || true
  ended_within_bound "$vorn_pid" || status=$?
  vorn_ended "$status"
}

# The exit code, and when Vorn ended otherwise than at the run's end, when.
vorn_ended() {
  vorn_pid=""
  echo "Vorn ended with exit code $1${2:+ $2}; its output is in $vorn_log"
  return "$1"
}

stop_service_manager() {
  if [ -n "${scmd_pid:-}" ]; then
    "$stage/bin/sc" stop VornService >/dev/null 2>&1 || true
    # The process ends a little after it reports STOPPED; give it that time.
    # A service that is not there (the update tool removed it) has none.
    for _ in $(seq 600); do
      [[ "$("$stage/bin/sc" queryex VornService 2>&1)" =~ PID[[:space:]]*:[[:space:]]*[1-9] ]] || break
      sleep 0.05
    done
    stop_process "$scmd_pid"
    scmd_pid=""
  fi
}

# Everything started, in order: the update tool, Vorn through its own quit
# (which hands the EC its last power mode through the service), the service
# and its manager, the daemons (the web service, the EC, which saves its
# state), and the desktop session last, for the programs' windows and
# dialogs are on its display. Run at the end however the caller ends (Ctrl-C
# and termination included); a second Ctrl-C does not cut it short, for each
# step is bounded. False when the EC's state could not be saved.
stop_all() {
  local stopped=() saved=0
  trap '' INT
  stop_app_update_tool
  # Its exit status is reported; the rest is stopped whatever it was.
  stop_control_centre || true
  [ -z "${scmd_pid:-}" ] || stopped+=("VornService and the service manager")
  stop_service_manager
  [ -z "${websimd_pid:-}" ] || stopped+=("the web service")
  stop_process "${websimd_pid:-}"
  websimd_pid=""
  [ -z "${ecsimd_pid:-}" ] || stopped+=("the simulated EC")
  stop_simulated_ec || saved=1
  [ -z "${xvfb_pid:-}" ] || stopped+=("the notification area, the keyring and the virtual display")
  stop_desktop_session
  remove_socket_folder
  [ ${#stopped[@]} -eq 0 ] || echo "Then stopped, in this order: $(printf '%s, ' "${stopped[@]}" | sed 's/, $//')"
  return "$saved"
}

# (The stop goes on past a failed step: a run whose terminal has gone, its
# shell killed, cannot write there, and is stopped all the same.)
stop_all_at_exit() {
  trap 'set +e; stop_all; stop_status=$?; clear_pc_run_record; [ "$stop_status" -eq 0 ] || exit 1' EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  trap 'exit 129' HUP
}
