# The simulated PC: its EC, served to every program through the port
# library and answering as its model's does; its system root, where the
# programs read the machine's facts (its model, identity, processor, memory,
# PCI graphics, battery); its devices; its flashers, stand-ins where the
# programs run them; its service manager with the services installed on it;
# and machine.log, where what the machine does is written.
# Each model of the family is a PC of its own: what it keeps from one run to
# the next lies in a folder of its own (the run folder, RUNS/MODEL): its
# installation, the EC's state with its chip's contents, its device tree,
# the registry, the service manager's services, the keyring, the user's own
# folders and the log.

# The simulated PC: its EC, served to every program through the port
# library, answering as its model's does; its system root, where the
# programs read the machine's facts and the EC publishes the BIOS and EC
# versions as the PC's BIOS would and its battery as the operating system
# sees it; its devices (VORN_DEVICE_TREE, its own unless one is given); and
# the file in which the programs ask for its restart (restart_machine). The
# EC starts as the last run of the same PC left it (its state saved when it
# stopped, and at each restart: firmware versions, BIOS, EEPROM, its power
# mode, its chip's contents), or as the scenario and the model have it on a
# new PC; the start is the PC's power-on, at which the EC runs what its
# flash holds when that checks. A saved state that is not whole is refused,
# never taken for the PC.
start_simulated_ec() {
  local model scenarios
  mkdir -p "$rundir"
  make_socket_folder
  export VORN_ECSIM_SOCKET="$run_sockets/ecsim.sock" VORN_SYSTEM_ROOT="$rundir/system-root"
  export VORN_MACHINE_RESTART_REQUESTS="$rundir/restart-requests"
  use_pc_device_tree
  make_system_root "$VORN_SYSTEM_ROOT" || return 1
  : >"$VORN_MACHINE_RESTART_REQUESTS"
  model=$(pc_model_folder) || return 1
  ec_state="$rundir/ec-state.ecsim"
  scenarios=(--saved-state "$ec_state")
  ec_start="as the last run left it"
  [ -e "$ec_state" ] || {
    scenarios=(--state "$stage/sim/default.ecsim" --state "$model/ec.ecsim")
    ec_start="a new PC's, a Zuno accessory attached"
  }
  "$stage/sim/ecsimd" --socket "$VORN_ECSIM_SOCKET" "${scenarios[@]}" --power-on --save "$ec_state" \
    --dmi "$VORN_SYSTEM_ROOT/sys/class/dmi/id" \
    --power-supply "$VORN_SYSTEM_ROOT/sys/class/power_supply" >"$rundir/ecsimd.log" 2>&1 &
  ecsimd_pid=$!
  if ! wait_for_start "The simulated EC" "$ecsimd_pid" ecsimd.log ecsimctl counters; then
    # One that ended saved nothing: nothing is left for the stop to say.
    if process_ended "$ecsimd_pid"; then
      wait "$ecsimd_pid" 2>/dev/null || true
      ecsimd_pid=""
    fi
    if grep -q "is not a whole saved state" "$rundir/ecsimd.log"; then
      echo "The simulated PC's saved EC state $ec_state is not whole: it is not taken for the PC" \
        "($(sed -n 's/^ecsimd: //p' "$rundir/ecsimd.log")). To start a new $(pc_model) PC, move $rundir away" \
        "or remove it" >&2
    fi
    return 1
  fi
  ec_start="$ec_start; $(sed -n 's/^ecsimd: at power-on the EC //p' "$rundir/ecsimd.log")"
}

# The EC ends, saving its state; a save that fails is said, and fails the stop.
stop_simulated_ec() {
  local status=0
  [ -n "${ecsimd_pid:-}" ] || return 0
  kill "$ecsimd_pid" 2>/dev/null || true
  ended_within_bound "$ecsimd_pid" || status=$?
  ecsimd_pid=""
  [ "$status" -ne 0 ] || return 0
  echo "The simulated EC's state could not be saved ($(sed -n 's/^ecsimd: //p' "$rundir/ecsimd.log" | tail -n 1)):" \
    "the next run of this PC starts from the state saved before; see $rundir/ecsimd.log" >&2
  return 1
}

# The PC's devices: its own device tree (VORN_DEVICE_TREE when one is
# given), in its folder, the installation's on a new PC; what the programs
# did to it (a driver installed) stays with the PC, whatever is staged.
use_pc_device_tree() {
  [ -z "${VORN_DEVICE_TREE:-}" ] || return 0
  export VORN_DEVICE_TREE="$rundir/device-tree.json"
  [ -e "$VORN_DEVICE_TREE" ] || cp "$stage/sim/device-tree.json" "$VORN_DEVICE_TREE"
}

# The PC's user's own folders, in the PC's folder: their configuration (the
# notes of late keyring saves among it), cache, data and downloads, as the
# programs find them (the XDG folders, and the home folder the downloads
# lie in). On a desktop the display's authority stays the user's.
use_pc_user_folders() {
  if [ -n "${DISPLAY:-}" ] && [ -z "${XAUTHORITY:-}" ] && [ -f "${HOME:-}/.Xauthority" ]; then
    export XAUTHORITY="$HOME/.Xauthority"
  fi
  export HOME="$rundir/home"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$HOME/Downloads"
}

# The PC of the model that VORN_PC_MODEL names among the family's (the
# folders given), in a folder of its own among the PCs' folder given: sets
# "rundir" and "stage", its installation.
use_pc_of_model() {
  local model
  model=$(pc_model)
  if ! [[ $model =~ ^[A-Z0-9]+$ ]] || ! [ -d "$2/$model" ]; then
    echo "VORN_PC_MODEL \"$model\" is no model of the family ($(cd "$2" && echo *))" >&2
    return 1
  fi
  rundir="$1/$model"
  stage="$rundir/installation"
}

# A PCs' folder of the earlier layout, where one PC lay in it whatever the
# model: it becomes the default model's PC, all but the other models' EC
# states, which become their own PCs'. Those states were saved whole before
# they had an end line: they are given theirs.
adopt_earlier_pc() {
  local runs=$1 pc entry model
  [ -d "$runs/installation" ] || compgen -G "$runs/ec-state-*.ecsim" >/dev/null || return 0
  pc="$runs/$(VORN_PC_MODEL= pc_model)"
  mkdir -p "$pc"
  for entry in "$runs"/* "$runs"/.[!.]*; do
    [ -e "$entry" ] || continue
    [[ ${entry##*/} =~ ^[A-Z0-9]+$ ]] && [ -d "$entry" ] && continue
    mv "$entry" "$pc/"
  done
  for entry in "$pc"/ec-state-*.ecsim; do
    [ -e "$entry" ] || continue
    model=${entry##*/ec-state-}
    model=${model%.ecsim}
    mkdir -p "$runs/$model"
    grep -qxF "# end of the state" "$entry" || echo "# end of the state" >>"$entry"
    mv "$entry" "$runs/$model/ec-state.ecsim"
  done
  echo "The simulated PC of $runs is now the $(VORN_PC_MODEL= pc_model)'s, in $pc: each model is a PC of its own," \
    "in a folder of its own"
}

# The machine's own folders, linked, but for what is the simulated PC's
# own: its hardware description (/sys/class/dmi/id), its battery and power
# adapter (/sys/class/power_supply, which its EC fills), its PCI functions
# (/sys/bus/pci/devices) and the list that names them
# (/usr/share/misc/pci.ids), and its model's processor, memory and disk
# (/proc/cpuinfo, /proc/meminfo; /sys/block, /sys/class/block and the
# volumes of /proc/mounts).
make_system_root() {
  local model
  model=$(pc_model_folder) || return 1
  rm -rf "$1"
  link_entries_but / "$1" sys proc usr
  link_entries_but /sys "$1/sys" class bus block
  link_entries_but /sys/class "$1/sys/class" dmi power_supply block
  mkdir -p "$1/sys/class/dmi/id" "$1/sys/class/power_supply"
  publish_pc_identity "$1/sys/class/dmi/id"
  link_entries_but /sys/bus "$1/sys/bus" pci
  link_entries_but /sys/bus/pci "$1/sys/bus/pci" devices
  publish_pci_functions "$1/sys/bus/pci/devices"
  link_entries_but /usr "$1/usr" share
  link_entries_but /usr/share "$1/usr/share" misc
  link_entries_but /usr/share/misc "$1/usr/share/misc" pci.ids
  cp "$stage/sim/pci.ids" "$1/usr/share/misc/pci.ids"
  link_entries_but /proc "$1/proc" cpuinfo meminfo mounts
  cp "$model/cpuinfo" "$model/meminfo" "$1/proc/"
  publish_pc_storage "$1" <"$model/storage"
}

# The model's disk and volumes (sim/pc/models/MODEL/storage: device, size
# in sectors and, for a volume, its mount point) as sysfs and the mount
# table show them.
publish_pc_storage() {
  local device sectors mount_point
  mkdir -p "$1/sys/block" "$1/sys/class/block"
  : >"$1/proc/mounts"
  while read -r device sectors mount_point; do
    [ -n "$device" ] && [ "${device:0:1}" != "#" ] || continue
    mkdir -p "$1/sys/class/block/$device"
    echo "$sectors" >"$1/sys/class/block/$device/size"
    if [ -n "$mount_point" ]; then
      echo "/dev/$device $mount_point ext4 rw,relatime 0 0" >>"$1/proc/mounts"
    else
      mkdir -p "$1/sys/block/$device/device"
      echo "$sectors" >"$1/sys/block/$device/size"
    fi
  done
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
  cat "$(pc_model_folder)/product_name" >"$1/product_name"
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
