# What a test of the system's scripts starts from: the scripts, and a stage
# and run folder of its own, removed at its end with the run's sockets and
# whatever of the session and the simulated EC still runs.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
stage="$work/stage"
rundir="$work/run"
source "$top/scripts/system.sh"
mkdir -p "$stage" "$rundir"
trap 'kill -KILL $(session_programs) 2>/dev/null || true; stop_process "${ecsimd_pid:-}"; remove_socket_folder; rm -rf "$work"' EXIT

# The simulated PC as the installation holds it, for start_simulated_ec:
# its EC (the daemon and its client, given), the EC's scenario and each
# model's data.
stage_simulated_pc() {
  mkdir -p "$stage/sim"
  ln -s "$1" "$stage/sim/ecsimd"
  ln -s "$2" "$stage/sim/ecsimctl"
  cp "$top/sim/ec/scenarios/default.ecsim" "$stage/sim/default.ecsim"
  cp -r "$top/sim/pc/models" "$top/sim/pc/pci-devices" "$top/sim/pc/pci.ids" "$stage/sim/"
}
