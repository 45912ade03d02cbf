#!/usr/bin/env bash
# The run's peers started from a checkout whose path is 150 characters long,
# as scripts/run starts them in its build/run folder: the keyring stores and
# reads back a credential and keeps its files in the run folder, the
# simulated EC and the service manager answer on their sockets, and the
# sockets' folder goes at the run's end. A keyring that cannot store fails
# its start.
#   long_checkout.sh ECSIMD ECSIMCTL SCMD SC
# A D-Bus session of its own, whose keyring is the one it starts.
if [ -z "${VORN_LONG_CHECKOUT_SESSION:-}" ]; then
  VORN_LONG_CHECKOUT_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/fixture.sh"
fail() {
  echo "FAILED: $*"
  cat "$rundir"/*.log 2>/dev/null || true
  exit 1
}

# Of one-letter folders, so that a socket path cut at its limit still names
# one of them.
checkout="$work/checkout"
while [ ${#checkout} -lt 150 ]; do checkout="$checkout/x"; done
checkout=${checkout:0:150}
rundir="$checkout/build/run"
trap 'stop_all; rm -rf "$work"' EXIT

stage_simulated_pc "$1" "$2"
mkdir -p "$stage/bin"
ln -s "$3" "$stage/bin/scmd"
ln -s "$4" "$stage/bin/sc"
export VORN_DEVICE_TREE="$top/sim/pc/device-tree.json"

start_keyring || fail "no keyring"
printf 'secret&1' | secret-tool store --label="Vorn account" service vorn-long-checkout user ada \
  || fail "the keyring stored no credential"
[ "$(secret-tool lookup service vorn-long-checkout user ada)" = 'secret&1' ] \
  || fail "the keyring did not read the credential back"
[ -f "$rundir/keyring/keyrings/login.keyring" ] || fail "the keyring's files are not in the run folder"
start_simulated_ec || fail "no simulated EC"
start_service_manager || fail "no service manager"
sockets=$run_sockets
# (The manager serves no service here: nothing to stop before it.)
stop_process "$scmd_pid"
scmd_pid=""
stop_all
[ ! -e "$sockets" ] || fail "the sockets' folder $sockets stayed after the run"

# A keyring that cannot store (its control socket's path past the limit)
# fails its start, with the reason.
mkdir -p "$checkout/sockets"
status=0
answer=$(dbus-run-session -- bash -c 'source "$1/scripts/system.sh"; run_sockets=$2; start_keyring "$3"' \
  _ "$top" "$checkout/sockets" "$work/broken-keyring" 2>&1) || status=$?
[ "$status" -ne 0 ] || fail "a keyring that cannot store started: $answer"
[[ "$answer" == *"The keyring "* ]] || fail "the failed keyring's start gave no reason: $answer"
echo "The run's keyring, simulated EC and service manager served from a checkout path of ${#checkout} characters"
