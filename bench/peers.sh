# Sourced by the benches that run Vorn: a copy of the staged installation
# ("$staged") in a folder of the bench's own, a virtual display of its own
# (1920 x 1080), the simulated EC and the stand-in service manager, all
# stopped at exit with what "$program_pid" and "$extra_pids" name.
work=$(mktemp -d)
# Vorn writes into its folder: it runs from a copy, so the staged one stays as built.
stage="$work/install"
cp -a "$staged" "$stage"

cleanup() {
  for pid in ${program_pid:-} ${extra_pids:-}; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  "$stage/bin/sc" stop VornService >/dev/null 2>&1 || true
  sleep 0.5
  for pid in ${scmd_pid:-} ${ecsimd_pid:-} ${xvfb_pid:-}; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

wait_for() { # condition command..., what
  for _ in $(seq 1200); do "${@:1:$#-1}" && return 0; sleep 0.05; done
  echo "bench: ${*: -1} did not happen; logs in $work" >&2
  trap - EXIT
  exit 1
}

for n in $(seq 140 180); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
done
Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$n" QT_QPA_PLATFORM=xcb
display_up() { xdpyinfo >/dev/null 2>&1; }
wait_for display_up "the virtual display"

export TMPDIR="$work" VORN_ECSIM_SOCKET="$work/ecsim.sock" VORN_SCM_SOCKET="$work/scm.sock" \
  VORN_PIPE_DIR="$work/pipe" VORN_REGISTRY_ROOT="$work/registry" PATH="$stage/bin:$PATH"
"$stage/sim/ecsimd" --socket "$VORN_ECSIM_SOCKET" --state "$stage/sim/default.ecsim" >"$work/ecsimd.log" 2>&1 &
ecsimd_pid=$!
ec_serving() { "$stage/sim/ecsimctl" counters >/dev/null 2>&1; }
wait_for ec_serving "the simulated EC"
"$stage/bin/scmd" --state-dir "$work/state" --socket "$VORN_SCM_SOCKET" --system-dir "$work/system" \
  >"$work/scmd.log" 2>&1 &
scmd_pid=$!
wait_for test -S "$VORN_SCM_SOCKET" "the service manager"

