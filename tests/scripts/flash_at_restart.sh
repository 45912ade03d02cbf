#!/usr/bin/env bash
# A restart asked while Flasko flashes the simulated EC's chip, as Vorn runs
# it for an EC update: the session's end lets the flash run to its end, so
# that the chip holds the new image whole and Flasko's log says PASS.
#   flash_at_restart.sh FLASKO PORT_LIBRARY ECSIMD ECSIMCTL
source "$(dirname "$0")/fixture.sh"
fail() {
  echo "FAILED: $*"
  cat "$rundir/machine.log" "$stage/function/EC/flasko.log" 2>/dev/null || true
  exit 1
}

mkdir -p "$stage/function/EC" "$stage/sim"
cp "$1" "$stage/function/EC/Flasko"
cp "$2" "$stage/function/libinpoutx64.so"
ln -s "$3" "$stage/sim/ecsimd"
ln -s "$4" "$stage/sim/ecsimctl"
cp "$top/sim/ec/scenarios/default.ecsim" "$stage/sim/default.ecsim"
cp -r "$top/sim/pc/models" "$top/sim/pc/pci-devices" "$top/sim/pc/pci.ids" "$stage/sim/"
# Four of the chip's 64 KiB pages, and Flasko's settings for an unattended, silent flash of them.
head -c 250000 /dev/urandom >"$stage/function/EC/ec.Bin"
sed -e 's/^AutoFlash=.*/AutoFlash=1\r/' -e 's/^SilentRun=.*/SilentRun=1\r/' -e 's/^BinName=.*/BinName=ec\r/' \
  -e 's/^FW VERSION SHOW=.*/FW VERSION SHOW=0\r/' -e 's/^Warring Show=.*/Warring Show=0\r/' \
  "$top/flasher/window/uiset.ini" >"$stage/function/EC/uiset.ini"
export VORN_PORTIO=sim QT_QPA_PLATFORM=offscreen VORN_FORMS_MESSAGES="$work/boxes.txt"
start_simulated_ec

# The stand-in Vorn runs Flasko in its folder and, told to end, waits for it
# as Vorn's quit waits for the EC update in hand. Flasko runs on its own
# waits; the session's waits are scaled down, Vorn's to 1.5 s.
cat >"$stage/Vorn" <<'STANDIN'
#!/usr/bin/env bash
(cd function/EC && exec ./Flasko >flasko.log 2>&1) &
flasko=$!
trap 'wait "$flasko"; exit 0' TERM
while :; do sleep 0.1; done
STANDIN
chmod +x "$stage/Vorn"
export VORN_TIME_SCALE=0.05
in_flash_mode() {
  [[ "$(ecsimctl flash-status)" == *"mode flash"* ]]
}

start_control_centre
wait_until 600 in_flash_mode || fail "Flasko did not enter flash mode"
SECONDS=0
end_session >/dev/null || fail "Vorn did not end with 0"
echo "The session ended after $SECONDS s"
[ -z "$(session_programs)" ] || fail "programs still run"
[ "$(cat "$stage/function/EC/Flash_log.txt" 2>/dev/null)" = $'PASS\r' ] || fail "Flasko's log does not say PASS"
ecsimctl flash-save "$work/flash.bin"
cmp -n "$(stat -c %s "$stage/function/EC/ec.Bin")" "$work/flash.bin" "$stage/function/EC/ec.Bin" \
  || fail "the chip does not hold the new image"
grep -qE "Flasko \([0-9]+\) ended; the session's end waited [0-9.]+ s for it" "$rundir/machine.log" \
  || fail "the session's end did not wait for Flasko"
cat "$rundir/machine.log"
echo "The flash ran to its end and passed"
