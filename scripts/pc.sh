# The simulated PC: its EC, served to every program through the port
# library and answering as its model's does; its system root, where the
# programs read the machine's facts (its model, identity, processor, memory,
# PCI graphics, battery); its devices; its flashers, stand-ins where the
# programs run them; its service manager with the services installed on it;
# and machine.log, where what the machine does is written.
# What it keeps from one run to the next lies in the run folder: the EC's
# state (one file per model), the service manager's services and the log.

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

ecsimctl() {
  "$stage/sim/ecsimctl" "$@"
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

# The simulated PC's flashers where the programs run them: the BIOS flash
# utility (which has no Linux build) and the accessories' serial flasher,
# stand-ins that take the sample's images and set the versions in the
# simulated EC. Only the simulated system has them, never an installation.
place_stand_in_flashers() {
  ln -sfn "$stage/sim/bios-flash-utility" "$stage/AFUWINx64"
  mkdir -p "$stage/function/MCU"
  ln -sfn "$stage/sim/serial-flasher" "$stage/function/MCU/stm32flash"
}

# Each run's part of machine.log begins with a line of its own.
mark_run_in_machine_log() {
  mkdir -p "$rundir"
  echo "== $(date '+%F %T %Z'): the simulated PC starts" >>"$rundir/machine.log"
}

wait_for_service() {
  for _ in $(seq 2400); do
    [[ "$("$stage/bin/sc" query VornService 2>&1)" == *RUNNING* ]] && return 0
    sleep 0.05
  done
  echo "VornService did not start; see $vorn_log and $rundir/scm/state/log/VornService.log" >&2
  return 1
}

machine_says() {
  echo "[$(date +%T.%N | cut -c1-12)] $*" >>"$rundir/machine.log"
}
