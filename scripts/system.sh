# The system on its simulated defaults, started and stopped piece by piece:
# shared by scripts/run and the end-to-end test. The caller sets "stage" (the
# installation folder) and "rundir" (sockets, logs, registry, screenshots).
# Nothing touches real ports or devices. What the simulated PC keeps from one
# run to the next stays in the run folder: the EC's state, the registry, the
# service manager's services, the keyring.

# The simulated PC: its EC, served to every program through the port
# library, answering as its model's does; its system root, where the
# programs read the machine's facts and the EC publishes the BIOS and EC
# versions as the PC's BIOS would and its battery as the operating system
# sees it; its devices (VORN_DEVICE_TREE, its own unless one is given); and
# the file in which the programs ask for its restart (restart_machine). The
# EC starts as the last run of the same model left it (its state saved when
# it stopped, and at each restart: firmware versions, BIOS, EEPROM, its
# power mode), or as the scenario and the model have it on a new PC.
start_simulated_ec() {
  local model scenarios
  mkdir -p "$rundir"
  make_socket_folder
  export VORN_ECSIM_SOCKET="$run_sockets/ecsim.sock" VORN_SYSTEM_ROOT="$rundir/system-root"
  export VORN_MACHINE_RESTART_REQUESTS="$rundir/restart-requests"
  export VORN_DEVICE_TREE="${VORN_DEVICE_TREE:-$stage/sim/device-tree.json}"
  make_system_root "$VORN_SYSTEM_ROOT" || return 1
  : >"$VORN_MACHINE_RESTART_REQUESTS"
  model=$(pc_model_folder) || return 1
  ec_state="$rundir/ec-state-$(pc_model).ecsim"
  scenarios=(--state "$ec_state")
  ec_start="as the last run left it"
  [ -s "$ec_state" ] || {
    scenarios=(--state "$stage/sim/default.ecsim" --state "$model/ec.ecsim")
    ec_start="a new PC's, a Zuno accessory attached"
  }
  "$stage/sim/ecsimd" --socket "$VORN_ECSIM_SOCKET" "${scenarios[@]}" --save "$ec_state" \
    --dmi "$VORN_SYSTEM_ROOT/sys/class/dmi/id" \
    --power-supply "$VORN_SYSTEM_ROOT/sys/class/power_supply" >"$rundir/ecsimd.log" 2>&1 &
  ecsimd_pid=$!
  wait_for_start "The simulated EC" "$ecsimd_pid" ecsimd.log ecsimctl counters
}

# The machine's own folders, linked, but for what is the simulated PC's
# own: its hardware description (/sys/class/dmi/id), its battery and power
# adapter (/sys/class/power_supply, which its EC fills), its PCI functions
# (/sys/bus/pci/devices) and the list that names them
# (/usr/share/misc/pci.ids), and its model's processor and memory
# (/proc/cpuinfo, /proc/meminfo).
make_system_root() {
  local model
  model=$(pc_model_folder) || return 1
  rm -rf "$1"
  link_entries_but / "$1" sys proc usr
  link_entries_but /sys "$1/sys" class bus
  link_entries_but /sys/class "$1/sys/class" dmi power_supply
  mkdir -p "$1/sys/class/dmi/id" "$1/sys/class/power_supply"
  publish_pc_identity "$1/sys/class/dmi/id"
  link_entries_but /sys/bus "$1/sys/bus" pci
  link_entries_but /sys/bus/pci "$1/sys/bus/pci" devices
  publish_pci_functions "$1/sys/bus/pci/devices"
  link_entries_but /usr "$1/usr" share
  link_entries_but /usr/share "$1/usr/share" misc
  link_entries_but /usr/share/misc "$1/usr/share/misc" pci.ids
  cp "$stage/sim/pci.ids" "$1/usr/share/misc/pci.ids"
  link_entries_but /proc "$1/proc" cpuinfo meminfo
  cp "$model/cpuinfo" "$model/meminfo" "$1/proc/"
}

# The simulated PC's model of the family: "P6202" unless VORN_PC_MODEL
# names another.
pc_model() {
  echo "${VORN_PC_MODEL:-P6202}"
}

# The folder of what differs between the models (sim/pc/models/MODEL); a
# model that is none of the family's has none.
pc_model_folder() {
  local model
  model=$(pc_model)
  if [[ $model =~ ^[A-Z0-9]+$ ]] && [ -d "$stage/sim/models/$model" ]; then
    echo "$stage/sim/models/$model"
    return 0
  fi
  echo "VORN_PC_MODEL \"$model\" is no model of the family ($(cd "$stage/sim/models" && echo *))" >&2
  return 1
}

# What the simulated PC's firmware says it is: its model, its product name
# and its serial number.
publish_pc_identity() {
  local model
  model=$(pc_model)
  echo "Vorn One" >"$1/product_name"
  echo "VN-$model-PCB" >"$1/board_name"
  echo "VN${model}A0001" >"$1/product_serial"
}

# The PC's own PCI functions (sim/pc/pci-devices) as sysfs shows them.
publish_pci_functions() {
  local address class vendor device
  mkdir -p "$1"
  while read -r address class vendor device; do
    [ -n "$address" ] && [ "${address:0:1}" != "#" ] || continue
    mkdir -p "$1/$address"
    echo "$class" >"$1/$address/class"
    echo "$vendor" >"$1/$address/vendor"
    echo "$device" >"$1/$address/device"
  done <"$stage/sim/pci-devices"
}

# Links in the second folder to the entries of the first, but for those
# named after them.
link_entries_but() {
  local entry source=${1%/} target=$2 linked=()
  shift 2
  mkdir -p "$target"
  for entry in "$source"/*; do
    [[ " $* " == *" ${entry##*/} "* ]] || linked+=("$entry")
  done
  [ ${#linked[@]} -eq 0 ] || ln -s "${linked[@]}" "$target/"
}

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

ecsimctl() {
  "$stage/sim/ecsimctl" "$@"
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

# The stand-in service manager on the state folder that the last run left
# (the services installed then, as after a boot), a new one on a new PC; its
# services inherit this environment (the simulated EC's socket, the pipe's
# folder). Every program of the run finds the manager's socket and its
# system folder (where the uninstall helper deletes the service's files) in
# it too.
start_service_manager() {
  make_socket_folder
  export VORN_SCM_SOCKET="$run_sockets/scm.sock" VORN_SCM_STATE_DIR="$rundir/scm/state" \
    VORN_SCM_SYSTEM_DIR="$rundir/scm/system"
  export VORN_PIPE_DIR="$run_sockets/pipe"
  : >"$rundir/scmd.log"
  boot_service_manager
}

# The manager on the state it has, starting its automatic services.
boot_service_manager() {
  "$stage/bin/scmd" --state-dir "$VORN_SCM_STATE_DIR" --socket "$VORN_SCM_SOCKET" \
    --system-dir "$VORN_SCM_SYSTEM_DIR" >>"$rundir/scmd.log" 2>&1 &
  scmd_pid=$!
  wait_for_start "The service manager" "$scmd_pid" scmd.log manager_answers
}

# An answer, even "no such service", means the manager serves; only an
# unreachable manager fails to open.
manager_answers() {
  local answer
  answer=$("$stage/bin/sc" query VornService 2>&1) || true
  [ -n "$answer" ] && [[ "$answer" != *"OpenSCManager FAILED"* ]]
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

# The simulated PC's flashers where the programs run them: the BIOS flash
# utility (which has no Linux build) and the accessories' serial flasher,
# stand-ins that take the sample's images and set the versions in the
# simulated EC. Only the simulated system has them, never an installation.
place_stand_in_flashers() {
  ln -sfn "$stage/sim/bios-flash-utility" "$stage/AFUWINx64"
  mkdir -p "$stage/function/MCU"
  ln -sfn "$stage/sim/serial-flasher" "$stage/function/MCU/stm32flash"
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
  echo "The installation folder $stage:"
  (cd "$stage" && find . -maxdepth 2 | sort)
  start_control_centre
  # A screenshot of the window on the run's own display once the start-up has
  # chosen its page.
  if [ -n "${xvfb_pid:-}" ] && wait_for_vorn_output "Background data loading completed"; then
    screenshot_when_still "$rundir/vorn.png" "$(largest_window_of "$vorn_pid")"
    echo "A screenshot of Vorn's window on the virtual display $DISPLAY: $rundir/vorn.png"
  fi
  wait_for_service || return 1
  echo "VornService runs under scmd ($VORN_SCM_SOCKET), serving $VORN_PIPE_DIR/vornPipe"
  echo "The simulated PC's BIOS $(ecsimctl bios-version), EC firmware $(ecsimctl ec-version), published under $VORN_SYSTEM_ROOT"
}

# Each run's part of machine.log begins with a line of its own.
mark_run_in_machine_log() {
  mkdir -p "$rundir"
  echo "== $(date '+%F %T %Z'): the simulated PC starts" >>"$rundir/machine.log"
}

# The largest visible window of a process (its main window, not its tray
# icon or a notification); "root", the whole screen, when it shows none.
largest_window_of() {
  local window best=root area largest=0 WIDTH HEIGHT
  for window in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=[0-9]+$')"
    area=$((${WIDTH:-0} * ${HEIGHT:-0}))
    [ "$area" -le "$largest" ] || { largest=$area; best=$window; }
  done
  echo "$best"
}

# A D-Bus session of the run's own, which every program started after it
# joins; what runs on it (the keyring) ends with it.
start_session_bus() {
  local started
  started=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || return 1
  export DBUS_SESSION_BUS_ADDRESS=${started%%$'\n'*}
  session_bus_pid=${started##*$'\n'}
}

# An unlocked keyring for the credential store, with a dummy password, in
# the D-Bus session the caller runs in; its files stay in the folder given
# (the run folder's by default), its control socket in the run's socket
# folder. It serves once it holds the name on the bus (asked before, the
# bus would start a keyring of the user's own); one that cannot store and
# read back a credential fails the start with the reason.
start_keyring() {
  local folder=${1:-$rundir/keyring} failure
  mkdir -p "$folder"
  make_socket_folder
  printf "vorn-test-keyring" | XDG_DATA_HOME="$folder" XDG_RUNTIME_DIR="$run_sockets" \
    gnome-keyring-daemon --unlock --components=secrets >/dev/null || return 1
  wait_until 100 keyring_named || { echo "The keyring did not take its name on the session bus" >&2; return 1; }
  failure=$(keyring_stores 2>&1) || { echo "The keyring cannot store a credential: $failure" >&2; return 1; }
}

keyring_named() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true"
}

# A probe item stored, read back and removed.
keyring_stores() {
  local read
  printf "vorn-probe" | secret-tool store --label="Vorn keyring probe" vorn-keyring-probe "$$" || return 1
  read=$(secret-tool lookup vorn-keyring-probe "$$") || return 1
  secret-tool clear vorn-keyring-probe "$$"
  [ "$read" = vorn-probe ] || { echo "it read back \"$read\""; return 1; }
}

# The run's sockets (the keyring's, the simulated EC's, the service
# manager's, the pipe's, Vorn's single-instance marker's) lie in a short
# folder of the run's own: a socket's path holds at most 107 bytes, and the
# run folder lies under the checkout, whose path may be longer. Made by the
# first start that needs it, removed at the run's end.
make_socket_folder() {
  [ -z "${run_sockets:-}" ] || return 0
  run_sockets=$(mktemp -d /tmp/vorn-run.XXXXXX) && chmod 755 "$run_sockets"
}

remove_socket_folder() {
  [ -z "${run_sockets:-}" ] || rm -rf "$run_sockets"
  run_sockets=""
}

# A virtual display on a number the server itself finds free, so that runs
# side by side never meet on one display. It never resets: a server resets
# when its last client leaves (the check that it answers, a Vorn that ends at
# a restart), and a client that connects meanwhile is refused.
start_virtual_display() {
  local number="$rundir/xvfb-display"
  rm -f "$number"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$number" >"$rundir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  wait_for_start "The virtual display" "$xvfb_pid" xvfb.log display_answers "$number"
}

# A notification area on the display (trayer, in its top right corner), in
# which Vorn's tray icon shows; Vorn looks for one once, at its start.
start_tray_host() {
  trayer --edge top --align right --widthtype request --height 32 --SetDockType false \
    >"$rundir/trayer.log" 2>&1 &
  tray_pid=$!
  # Its window may take long to come on a loaded display: as long as Vorn's
  # own output may, while it runs.
  wait_until 1800 tray_host_answers_or_ended && tray_host_answers && return 0
  echo "The notification area did not start; see $rundir/trayer.log" >&2
  return 1
}

tray_host_answers() {
  xdotool search --class trayer >/dev/null
}

tray_host_answers_or_ended() {
  tray_host_answers || ! kill -0 "$tray_pid" 2>/dev/null
}

display_answers() {
  [ -s "$1" ] || return 1
  export DISPLAY=":$(tr -d '\n' <"$1")"
  xdpyinfo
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

vorn_said_or_ended() {
  grep -qF -- "$1" "$vorn_log" 2>/dev/null || ! kill -0 "$vorn_pid" 2>/dev/null
}

# Saves the screen (or the window given) once it has stopped changing (two
# grabs a while apart alike), however long a loaded machine takes to draw;
# the last grab within the bound otherwise.
screenshot_when_still() {
  local file=$1 window=${2:-root} previous="" current
  for _ in $(seq 300); do
    current=$(import -window "$window" png:- 2>/dev/null | tee "$file.new" | md5sum)
    [ "$current" = "$previous" ] && break
    previous=$current
    sleep 0.3
  done
  mv "$file.new" "$file"
}

wait_for_service() {
  for _ in $(seq 2400); do
    [[ "$("$stage/bin/sc" query VornService 2>&1)" == *RUNNING* ]] && return 0
    sleep 0.05
  done
  echo "VornService did not start; see $vorn_log and $rundir/scm/state/log/VornService.log" >&2
  return 1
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

# The process that runs the program file given (a program that another
# program started).
# (One look through the process table, not a program run per process: the
# run asks this all the time while the update tool works.)
program_pid() {
  local found
  found=$(find /proc -mindepth 2 -maxdepth 2 -name exe -lname "$1" -printf '%h\n' -quit 2>/dev/null)
  [ -n "$found" ] && echo "${found#/proc/}"
}

app_update_tool_pid() {
  program_pid "$stage/appUpdate3/VornAppUpdateTool"
}

app_update_running() {
  app_update_tool_pid >/dev/null
}

# Vorn has handed over to the application update tool and ended: the tool
# runs to its end (it removes the service, puts the package in place and
# starts Vorn again), and the Vorn it started is the run's Vorn from then on,
# its output in the same log. False when the tool left no Vorn running.
follow_app_update() {
  local status=0 log="$stage/VornAppUpdateLog.txt" before
  before=$(stat -c %s "$log" 2>/dev/null || echo 0)
  wait "$vorn_pid" 2>/dev/null || status=$?
  [ "$status" -ne 127 ] || status=0
  echo "Vorn ended with exit code $status and handed over to the application update tool (its log: $log)"
  report_handoff_waits
  while app_update_running; do
    sleep 0.2
  done
  if tail -c +"$((before + 1))" "$log" 2>/dev/null | grep -qF "app update finish!"; then
    echo "The application update finished (see $log)"
  else
    echo "The application update failed (see $log); the run goes on with the Vorn it started again" >&2
  fi
  vorn_pid=$(program_pid "$stage/Vorn") || { vorn_pid=""; echo "The update tool left no Vorn running" >&2; return 1; }
  echo "Vorn runs again ($vorn_pid); its output is in $vorn_log"
}

# The update tool waits until no "Vorn.exe" and no "VornService.exe" runs on
# the whole machine, whoever started them: each time what it waits for
# changes, the run says so, until nothing is left or the tool has ended.
report_handoff_waits() {
  local waited="" now
  while app_update_running; do
    now=$(handoff_waits_for)
    if [ -z "$now" ]; then
      echo "No Vorn and no VornService runs any more: the update tool puts the package in place"
      return 0
    fi
    if [ -z "$waited" ]; then
      echo "The application update tool waits until no Vorn and no VornService runs on this machine," \
        "whoever started them; now for:"
      sed 's/^/  /' <<<"$now"
    elif [ "$now" != "$waited" ]; then
      comm -13 <(sort <<<"$waited") <(sort <<<"$now") | sed 's/^/  and now also for /'
      comm -23 <(sort <<<"$waited") <(sort <<<"$now") | sed 's/$/ has ended/; s/^/  /'
    fi
    waited=$now
    sleep 0.2
  done
}

# The machine's processes that the update tool takes for Vorn or its service,
# as it tells them (the program file's name, or the process's name where the
# file cannot be read, without ".exe" and whatever its case): "process PID:
# PROGRAM" a line each.
handoff_waits_for() {
  local folder program name
  while read -r folder program; do
    [ -n "$program" ] || { read -r program <"$folder/comm"; } 2>/dev/null || continue
    name=${program% (deleted)}
    name=${name##*/}
    name=${name,,}
    case ${name%.exe} in
      vorn | vornservice) echo "process ${folder##*/}: $program" ;;
    esac
  done < <(find "${VORN_PROC_DIR:-/proc}" -mindepth 2 -maxdepth 2 -name exe -printf '%h %l\n' 2>/dev/null \
    | sort -t/ -k3,3n)
}

restart_requested() {
  [ -s "$VORN_MACHINE_RESTART_REQUESTS" ]
}

# The simulated machine's restart, as Windows makes one, the first request's
# delay (scaled as the programs' waits are) after it was asked: the
# session's programs end, the service manager stops the services as at
# shutdown and ends, the EC is power-cycled and runs the firmware last
# flashed into its chip. Then the system starts as after a boot: the service
# manager with its automatic services, and Vorn at logon, its output in a log
# of its own (vorn-restart-1.log, ...). Requests made while the machine goes
# down are dropped, as Windows refuses them. The steps go to machine.log.
# False when the first Vorn did not end with 0; the restart goes on.
restart_machine() {
  local delay ended=0
  delay=$(awk 'NR == 1 { print $2 + 0 }' "$VORN_MACHINE_RESTART_REQUESTS")
  machine_says "restart asked, in $delay s"
  sleep "$(awk -v delay="$delay" -v scale="${VORN_TIME_SCALE:-1}" 'BEGIN { print delay * scale }')"
  end_session || ended=$?
  machine_says "the session has ended; the services stop"
  stop_process "${scmd_pid:-}"
  scmd_pid=""
  machine_says "the EC $(ecsimctl power-cycle)"
  ecsimctl save "$ec_state" || machine_says "the EC's state could not be saved"
  : >"$VORN_MACHINE_RESTART_REQUESTS"
  restarts=$((${restarts:-0} + 1))
  boot_service_manager
  machine_says "the service manager has started"
  log_on "vorn-restart-$restarts.log"
  return "$ended"
}

machine_says() {
  echo "[$(date +%T.%N | cut -c1-12)] $*" >>"$rundir/machine.log"
}

# The session's end, as Windows ends a session at a restart: Vorn is told
# first, through its own quit path, for it waits for the flashers it started.
# A firmware flasher still running is not cut short, as a chip left half
# written holds no firmware: it is left to end within its own bound, and only
# past that bound killed. Then whatever else of the installation runs outside
# the service's folder (the tools) is told to end; what still runs after the
# bound is killed. False unless Vorn ended with 0.
end_session() {
  local pid status=0
  if [ -n "${vorn_pid:-}" ]; then
    machine_says "ends $(readlink "/proc/$vorn_pid/exe") ($vorn_pid)"
    kill "$vorn_pid" 2>/dev/null || true
  fi
  wait_for_flashers
  for pid in $(session_programs); do
    [ "$pid" = "${vorn_pid:-}" ] && continue
    machine_says "ends $(readlink "/proc/$pid/exe") ($pid)"
    kill "$pid" 2>/dev/null || true
  done
  within_session_end_bound session_ended || true
  for pid in $(session_programs); do
    machine_says "kills $(readlink "/proc/$pid/exe") ($pid): it did not end within the bound"
    kill -KILL "$pid" 2>/dev/null || true
  done
  [ -n "${vorn_pid:-}" ] || return 0
  ended_within_bound "$vorn_pid" || status=$?
  machine_says "Vorn ended with exit code $status"
  vorn_ended "$status" "at the simulated restart"
}

# Waits for every firmware flasher of the session, one found while others
# run included, each for at most its own bound from when it was found; the
# ones past it are killed. Each wait goes to machine.log with its length.
wait_for_flashers() {
  local -A found=() names=()
  local pid name bound now since until
  while :; do
    now=${EPOCHREALTIME/./}
    while read -r pid name bound; do
      [ -n "$pid" ] && [ -z "${found[$pid]:-}" ] || continue
      names[$pid]=$name
      machine_says "waits for $name ($pid): a firmware flasher, left to end within its bound of $(seconds "$bound") s"
      found[$pid]="$now $((now + bound))"
    done < <(session_flashers)
    [ ${#found[@]} -gt 0 ] || return 0
    for pid in "${!found[@]}"; do
      read -r since until <<<"${found[$pid]}"
      if process_ended "$pid"; then
        machine_says "${names[$pid]} ($pid) ended; the session's end waited $(seconds $((now - since))) s for it"
      elif [ "$now" -ge "$until" ]; then
        machine_says "kills ${names[$pid]} ($pid): it did not end within its bound, $(seconds $((now - since))) s"
        kill -KILL "$pid" 2>/dev/null || true
      else
        continue
      fi
      unset "found[$pid]"
    done
    sleep 0.05
  done
}

# The session's firmware flashers (Flasko, the accessory flasher, the BIOS
# utility), a line each: process, program, and the bound in microseconds of
# the run that Vorn gives it (its timing table's, scaled as the programs'
# own waits are). A flasher is known by the installation's program it was
# started as, whatever runs it: a script runs as its interpreter.
session_flashers() {
  local pid program bound
  for pid in $(flasher_candidates); do
    program=$(started_as "$pid") || continue
    bound=${flasher_bounds[${program#"$stage/"}]:-}
    [ -n "$bound" ] || continue
    echo "$pid $program $(flasher_bound "$bound")"
  done
}

# The installation's firmware flashers, each with its bound in Vorn's timing table.
declare -gA flasher_bounds=([function/EC/Flasko]=ecFlashToolRunBoundMs
  [function/MCU/stm32flash]=mcuFlashRunBoundMs [AFUWINx64]=biosFlashRunBoundMs)

# The programs of the installation, and the processes with a flasher's name
# in their command line (an interpreter and the script it runs).
flasher_candidates() {
  local names
  names=$(printf '%s\n' "${!flasher_bounds[@]}" | sed 's|.*/||' | paste -sd'|')
  { session_programs
    grep -lzE -- "(^|/)($names)\$" /proc/[0-9]*/cmdline 2>/dev/null | cut -d/ -f3 || true
  } | sort -u
}

# The program a process was started as: its program file, or for an
# interpreter the script it runs, the first of its words that is no option
# and names a script; a relative name is taken from the process's working
# folder. The folder is resolved, the name itself not, for the
# installation's flashers may be links to what runs them.
started_as() {
  local exe word folder
  local -a words
  exe=$(readlink "/proc/$1/exe") || return 1
  if [ "$exe" != "${exe#"$stage/"}" ]; then
    echo "$exe"
    return 0
  fi
  mapfile -d '' -t words <"/proc/$1/cmdline" 2>/dev/null || return 1
  for word in "${words[@]:1}"; do
    [[ $word == -* ]] && continue
    [[ $word == /* ]] || word="$(readlink "/proc/$1/cwd")/$word"
    [ "$(head -c 2 -- "$word" 2>/dev/null)" = "#!" ] || return 1
    folder=$(realpath -e -- "$(dirname -- "$word")" 2>/dev/null) || return 1
    echo "$folder/$(basename -- "$word")"
    return 0
  done
  return 1
}

# A bound of Vorn's timing table, in microseconds, scaled.
flasher_bound() {
  awk -v name="$1" -v scale="${VORN_TIME_SCALE:-1}" '
    $0 ~ "constexpr int " name " = " { sub(/;.*/, ""); printf "%d", $NF * 1000 * scale; found = 1; exit }
    END { if (!found) exit 1 }' "$vorn_timing_table"
}

vorn_timing_table="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/vorn/web/frame/WebTiming.h"

seconds() {
  awk -v us="$1" 'BEGIN { printf "%.1f", us / 1e6 }'
}

session_ended() {
  [ -z "$(session_programs)" ] && process_ended "${vorn_pid:-}"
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

# The processes of programs of the installation but for the service's folder
# and the stand-ins beside it.
# (Those of other users, which find cannot read, are none of them.)
session_programs() {
  { find /proc -mindepth 2 -maxdepth 2 -name exe -lname "$stage/*" ! -lname "$stage/VornService/*" \
    ! -lname "$stage/bin/*" ! -lname "$stage/sim/*" 2>/dev/null || true; } | cut -d/ -f3
}

# Vorn's run-at-logon entry runs as the session's start runs it; without one
# the user starts Vorn, as from its shortcut.
log_on() {
  local entry="$VORN_REGISTRY_ROOT/autostart/Vorn.desktop" command=()
  [ ! -f "$entry" ] || mapfile -t command < <(run_at_logon_command "$entry")
  if [ ${#command[@]} -eq 0 ]; then
    machine_says "logon: no run-at-logon entry of Vorn's; the user starts Vorn"
    start_control_centre "$1"
    return 0
  fi
  machine_says "logon: ${command[*]}"
  vorn_log="$rundir/$1"
  "${command[@]}" >"$vorn_log" 2>&1 &
  vorn_pid=$!
}

# The program and arguments of an XDG autostart entry, a line each; nothing
# when it is hidden.
run_at_logon_command() {
  python3 -c '
import shlex, sys
entry = dict(line.rstrip("\n").split("=", 1) for line in open(sys.argv[1]) if "=" in line)
if entry.get("Hidden") != "true" and "Exec" in entry:
    print("\n".join(shlex.split(entry["Exec"].replace("%%", "%"))))' "$1"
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

# Everything started, in the reverse order; run at the end however the
# caller ends (Ctrl-C and termination included).
stop_all() {
  stop_app_update_tool
  # Its exit status is reported; the rest is stopped whatever it was.
  stop_control_centre || true
  stop_process "${tray_pid:-}"
  tray_pid=""
  # The display it started is gone: a start after this one starts its own.
  [ -z "${xvfb_pid:-}" ] || unset DISPLAY
  stop_process "${xvfb_pid:-}"
  xvfb_pid=""
  stop_process "${session_bus_pid:-}"
  session_bus_pid=""
  stop_service_manager
  stop_process "${websimd_pid:-}"
  websimd_pid=""
  stop_process "${ecsimd_pid:-}"
  ecsimd_pid=""
  remove_socket_folder
}

# A hand-off cut short (Ctrl-C while the update tool runs): the tool is told
# to end first, before the display its window is on, so that it starts no
# Vorn afterwards; a Vorn it started is the run's to stop. What it had begun
# to put in place is whole or undone at the next start of Vorn.
stop_app_update_tool() {
  local pid
  pid=$(app_update_tool_pid) || return 0
  echo "The application update tool ($pid) still runs: it is told to end"
  stop_process "$pid"
  if [ -z "${vorn_pid:-}" ] || process_ended "$vorn_pid"; then
    vorn_pid=$(program_pid "$stage/Vorn") || vorn_pid=""
  fi
}

stop_all_at_exit() {
  trap stop_all EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
}
