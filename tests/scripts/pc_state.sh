#!/usr/bin/env bash
# What a simulated PC keeps, as scripts/run starts and stops it: a saved EC
# state cut short is refused with its name and how to start a new PC; a stop
# on a full disk says that the save failed and ends the run with a status
# other than 0; the driver that a program installed stays with the PC after
# the installation is staged again; a late keyring save of one PC leaves
# another PC's remembered sign-in alone; and a PCs' folder of the earlier
# layout becomes the default model's PC, each model's EC state its own PC's.
#   pc_state.sh ECSIMD ECSIMCTL SAVE_ONCE
# A mount namespace (for the full disk) and a D-Bus session (for the
# keyring) of its own.
if [ -z "${VORN_PC_STATE_CASE:-}" ]; then
  VORN_PC_STATE_CASE=1 exec unshare --mount dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/fixture.sh"
save_once=$3
stage_simulated_pc "$1" "$2"
failures=0

failed() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# A PC of its own for a case, with nothing started.
use_pc() {
  rundir="$work/pcs/$1"
  mkdir -p "$rundir"
  unset VORN_DEVICE_TREE
}

intel_driver() {
  jq -r '.devices[] | select(.description == "Intel(R) Iris(R) Xe Graphics") | .driverVersion' "$VORN_DEVICE_TREE"
}

use_pc cut
start_simulated_ec && stop_all || failed "the PC whose state is cut could not start and stop"
head -n 4 "$ec_state" >"$ec_state.cut" && mv "$ec_state.cut" "$ec_state"
if start_simulated_ec 2>"$work/said"; then
  failed "a state cut at a line was taken for the PC"
elif [[ $(<"$work/said") != *"$ec_state is not whole"* || $(<"$work/said") != *"To start a new P6202 PC, move $rundir away"* ]]; then
  failed "the cut state's refusal said \"$(<"$work/said")\""
fi
stop_all 2>>"$work/said" || failed "the stop after a refused start said \"$(<"$work/said")\""

use_pc full
mount -t tmpfs -o size=1m pc-disk "$rundir"
said=$( (stop_all_at_exit && start_simulated_ec && head -c 2m /dev/zero >"$rundir/filler" 2>/dev/null; exit 0) 2>&1) \
  && failed "the run whose save failed on a full disk ended with 0"
[[ $said == *"The simulated EC's state could not be saved"* ]] || failed "a stop on a full disk said \"$said\""
umount "$rundir"

use_pc driver
start_simulated_ec || failed "the PC with the driver could not start"
jq '(.devices[] | select(.description == "Intel(R) Iris(R) Xe Graphics") | .driverVersion) = "31.0.101.5000"' \
  "$VORN_DEVICE_TREE" >"$work/tree.json" && cp "$work/tree.json" "$VORN_DEVICE_TREE"
stop_all
# The build staged again: the installation's tree is the build's.
cp "$top/sim/pc/device-tree.json" "$stage/sim/device-tree.json"
start_simulated_ec || failed "the PC with the driver could not start again"
[ "$(intel_driver)" = 31.0.101.5000 ] || failed "after a staging the PC's driver is $(intel_driver), not 31.0.101.5000"
stop_all

# PC B remembers a sign-in; PC A's program quit during a save to the
# keyring, and left its note of the late save; PC B's next look at the
# keyring keeps the sign-in.
target=VornTest-pc-state-$$
start_keyring "$work/keyring" || failed "no keyring"
use_pc B
use_pc_user_folders
echo | "$save_once" "$target" ada@example.com dummy-secret 5000 >/dev/null || failed "PC B could not store its sign-in"
use_pc A
use_pc_user_folders
notes="${XDG_CONFIG_HOME:-$HOME/.config}/vorn/late-credential-saves"
mkdir -p "$notes"
: >"$notes/$(printf %s "$target" | od -An -tx1 | tr -d ' \n')"
use_pc B
use_pc_user_folders
"$save_once" "$target" ada@example.com dummy-secret 5000 </dev/null >/dev/null || true
secret-tool search --all server Vorn user "$target" >/dev/null 2>"$work/found" || true
grep -qx "attribute.user = $target" "$work/found" || failed "PC A's late save took PC B's remembered sign-in"

runs="$work/earlier"
mkdir -p "$runs/installation" "$runs/registry"
echo "Vorn 1.61" >"$runs/installation/Vorn"
printf '# simulated EC state\nbios-version 1.08\n' >"$runs/ec-state-P6202.ecsim"
printf '# simulated EC state\nbios-version 1.07\n' >"$runs/ec-state-P6201.ecsim"
adopt_earlier_pc "$runs" >/dev/null
[ "$(cat "$runs/P6202/installation/Vorn" 2>/dev/null)" = "Vorn 1.61" ] && [ -d "$runs/P6202/registry" ] \
  && [ "$(tail -n 1 "$runs/P6202/ec-state.ecsim")" = "# end of the state" ] \
  && grep -qx "bios-version 1.07" "$runs/P6201/ec-state.ecsim" && [ ! -e "$runs/installation" ] \
  || failed "the earlier layout became $(cd "$runs" && find . | sort | tr '\n' ' ')"

[ "$failures" -eq 0 ] && echo "Each PC kept what it holds, and said what it could not"
