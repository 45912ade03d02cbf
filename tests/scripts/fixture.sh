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
