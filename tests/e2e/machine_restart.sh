#!/usr/bin/env bash
# The simulated machine's restart as scripts/session_end.sh carries it out when a
# program asks for one: Vorn ends through its own quit path, the service
# manager stops VornService as at shutdown, the EC is power-cycled and runs
# the image last flashed into its chip, and the system starts again: every
# program is back and serving, the flash contents are kept.
#   machine_restart.sh BUILD_DIR GALLERY_DIR
source "$(dirname "$0")/e2e.sh"

service_pid() {
  "$stage/bin/sc" queryex VornService 2>&1 | sed -n 's/^ *PID *: *\([0-9]*\).*/\1/p'
}

start_system
first_start
cancel_app_offer
wait_for_vorn_output "Background data loading completed" || fail "Vorn did not load its data"
said_line "ECVersion: 2.14" || fail "Vorn did not read the simulated EC's version"
before_vorn=$vorn_pid
before_service=$(service_pid)
before_manager=$scmd_pid
first_log=$vorn_log

step "An image of version 3.1.2 in the EC's flash, and a restart asked as the programs ask it"
printf 'firmware for the restart test\n' >"$work/payload"
"$stage/sim/make-firmware-image.sh" 3.1.2 "$work/payload" >"$work/image.bin"
offset=0
for byte in $(od -An -v -tu1 "$work/image.bin"); do
  ecsimctl flash-byte "$offset" "$byte" >/dev/null || fail "the image could not be written to the flash"
  offset=$((offset + 1))
done
[ "$(ecsimctl ec-version)" = 2.14.1 ] || fail "the EC ran the image before its restart"
echo "restart 1" >>"$VORN_MACHINE_RESTART_REQUESTS"
wait_until 100 restart_requested || fail "the restart was not asked for"
restart_machine || fail "the first Vorn did not end with 0 at the restart"

step "The programs ended as at a restart"
# The quit path's last line: it ran to its end.
grep -qF "Exit App!+++++++++==========================" "$first_log" || fail "Vorn did not end through its whole quit path"
grep -qF "shutting down" "$rundir/scmd.log" || fail "the service manager did not shut down"
kill -0 "$before_vorn" 2>/dev/null && fail "the first Vorn still runs"
kill -0 "$before_manager" 2>/dev/null && fail "the first service manager still runs"
cat "$rundir/machine.log"

step "Everything is back and serving: the service manager started VornService, Vorn talks to it and to the web service"
wait_for_service || fail "VornService did not come back"
[ "$(service_pid)" != "$before_service" ] || fail "VornService was not started anew"
[ "$vorn_pid" != "$before_vorn" ] || fail "Vorn was not started anew"
wait_for_vorn_output "Background data loading completed" || fail "Vorn did not come back"
wait_for_vorn_output '{"cmd":"getZunoBatteryNum","data":"64"}' || fail "the service did not answer Vorn from the EC"
wait_for_vorn_output "app has update when check." || fail "Vorn did not reach the web service"
ecsimctl counters >/dev/null || fail "the simulated EC does not serve"
shot 01-after-restart

step "The EC runs the flashed image, whose contents are kept; its version is published and read"
ecsimctl flash-save "$work/flash.bin" || fail "the flash could not be read"
cmp -n "$(stat -c %s "$work/image.bin")" "$work/flash.bin" "$work/image.bin" || fail "the flash lost the image"
[ "$(ecsimctl ec-version)" = 3.1.2 ] || fail "the EC does not run the flashed image"
[ "$(tr -d '\n' <"$VORN_SYSTEM_ROOT/sys/class/dmi/id/ec_firmware_release")" = 3.1 ] \
  || fail "the EC's release was not published"
said_line "ECVersion: 3.1" || fail "Vorn did not read the EC's new version"
[ -s "$VORN_MACHINE_RESTART_REQUESTS" ] && fail "a request was left for another restart"

step "Done"
