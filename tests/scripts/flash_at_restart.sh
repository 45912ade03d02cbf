#!/usr/bin/env bash
# A restart asked while a flasher runs as Vorn runs it: Flasko flashing the
# simulated EC's chip for an EC update ("ec"), or the simulated PC's stand-in
# BIOS utility, a script, flashing a line a second ("bios"). The session's
# end lets the flash run to its end and says so, so that the chip holds the
# new image whole (Flasko's log says PASS) or the BIOS has its new version
# before the restart goes on.
#   flash_at_restart.sh ec|bios FLASKO PORT_LIBRARY ECSIMD ECSIMCTL
source "$(dirname "$0")/fixture.sh"
flash=$1
shift
fail() {
  echo "FAILED: $*"
  cat "$rundir/machine.log" "$stage/function/EC/flasko.log" "$stage/bios.log" 2>/dev/null || true
  exit 1
}

mkdir -p "$stage/function/EC"
stage_simulated_pc "$3" "$4"
case $flash in
  ec)
    cp "$1" "$stage/function/EC/Flasko"
    cp "$2" "$stage/function/libinpoutx64.so"
    # Four of the chip's 64 KiB pages, and Flasko's settings for an unattended, silent flash of them.
    head -c 250000 /dev/urandom >"$stage/function/EC/ec.Bin"
    sed -e 's/^AutoFlash=.*/AutoFlash=1\r/' -e 's/^SilentRun=.*/SilentRun=1\r/' -e 's/^BinName=.*/BinName=ec\r/' \
      -e 's/^FW VERSION SHOW=.*/FW VERSION SHOW=0\r/' -e 's/^Warring Show=.*/Warring Show=0\r/' \
      "$top/flasher/window/uiset.ini" >"$stage/function/EC/uiset.ini"
    flasher=Flasko
    run_flasher='cd function/EC && exec ./Flasko >flasko.log 2>&1'
    ;;
  bios)
    cp "$top/sim/flashers/bios-flash-utility" "$top/sim/flashers/serial-flasher" "$stage/sim/"
    place_stand_in_flashers
    echo "Vorn stand-in BIOS image 1.09" >"$stage/bios.bin"
    export VORN_SIM_BIOS_FLASH_SECONDS=3
    flasher=AFUWINx64
    # As Vorn starts it: by its absolute name in the installation, its
    # output into a file.
    run_flasher='exec "$PWD/AFUWINx64" bios.bin /b /p /n /k0 >bios.log 2>&1'
    ;;
esac
export VORN_PORTIO=sim QT_QPA_PLATFORM=offscreen VORN_FORMS_MESSAGES="$work/boxes.txt"
start_simulated_ec

# The stand-in Vorn runs the flasher and, told to end, waits for it as
# Vorn's quit waits for the flash in hand. The flasher runs on its own
# waits; the session's waits are scaled down, Vorn's to 1.5 s.
cat >"$stage/Vorn" <<STANDIN
#!/usr/bin/env bash
($run_flasher) &
flasher=\$!
trap 'wait "\$flasher"; exit 0' TERM
while :; do sleep 0.1; done
STANDIN
chmod +x "$stage/Vorn"
export VORN_TIME_SCALE=0.05
flashing() {
  case $flash in
    ec) [[ "$(ecsimctl flash-status)" == *"mode flash"* ]] ;;
    bios) grep -q "Flashing the BIOS" "$stage/bios.log" 2>/dev/null ;;
  esac
}

start_control_centre
wait_until 600 flashing || fail "$flasher did not begin its flash"
SECONDS=0
end_session >/dev/null || fail "Vorn did not end with 0"
echo "The session ended after $SECONDS s"
[ -z "$(session_programs)" ] || fail "programs still run"
grep -qE "$flasher \([0-9]+\) ended; the session's end waited [0-9.]+ s for it" "$rundir/machine.log" \
  || fail "the session's end did not wait for $flasher"
case $flash in
  ec)
    [ "$(cat "$stage/function/EC/Flash_log.txt" 2>/dev/null)" = $'PASS\r' ] || fail "Flasko's log does not say PASS"
    ecsimctl flash-save "$work/flash.bin"
    cmp -n "$(stat -c %s "$stage/function/EC/ec.Bin")" "$work/flash.bin" "$stage/function/EC/ec.Bin" \
      || fail "the chip does not hold the new image"
    ;;
  bios)
    grep -qx "Process completed." "$stage/bios.log" || fail "the BIOS utility did not end with its own verdict"
    [ "$(ecsimctl bios-version)" = 1.09 ] || fail "the BIOS does not have its new version at the restart"
    ;;
esac
cat "$rundir/machine.log"
echo "The flash ran to its end and passed"
