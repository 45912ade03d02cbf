#!/usr/bin/env bash
# The session ends (SIGTERM) while the start-up's application check waits
# for the web service, whose answer is held back (held: nothing for 20 s) or
# trickles (trickling: 4 KB every 3 s, never slow enough for the transfer
# time-out): Vorn still ends within 15 s, with exit status 0, whatever the
# service does.
#   quit_in_flight.sh BUILD_DIR GALLERY_DIR held|trickling
source "$(dirname "$0")/e2e.sh"

check=/app/upgrade/app/check

case ${3:-} in
  held | trickling) ;;
  *) echo "usage: $0 BUILD_DIR GALLERY_DIR held|trickling" >&2; exit 2 ;;
esac

# The stand-in's script of the check's reply. A trickling body of 256 KB,
# still within what a reply read into memory may hold, goes out for more
# than three minutes.
check_script() {
  python3 -c '
import json, sys
variant, path = sys.argv[1:]
script = {"method": "POST", "path": path}
if variant == "held":
    script["delayMs"] = 20000
else:
    script.update(body="x" * 262144, sliceDelayMs=3000)
print(json.dumps(script))' "$1" "$check"
}

vorn_ended() {
  ! kill -0 "$vorn_pid" 2>/dev/null
}

check_asked() {
  [ "$(requests_received "$check")" -gt 0 ]
}

start_system
check_script "$3" >"$work/script.json"
websim_control /scripts --data-binary "@$work/script.json" >/dev/null || fail "the stand-in took no script"

step "The start-up's application check is in flight ($3)"
first_start
wait_until 1800 check_asked || fail "Vorn did not ask for the application check"
sleep 1

step "The session ends: Vorn is gone within 15 s, with exit status 0"
quit_at=$EPOCHREALTIME
kill -TERM "$vorn_pid"
if ! wait_until 150 vorn_ended; then
  kill -KILL "$vorn_pid" 2>/dev/null || true
  fail "Vorn still ran 15 s after SIGTERM"
fi
echo "   Vorn ended $(awk -v from="$quit_at" -v to="$EPOCHREALTIME" 'BEGIN { printf "%.1f", to - from }') s after SIGTERM"
status=0
wait "$vorn_pid" || status=$?
vorn_pid=""
[ "$status" -eq 0 ] || fail "Vorn ended with exit status $status"
said "The session ends (signal" || fail "Vorn did not quit through its quit path"
said_line "Exit App!+++++++++==========================" || fail "Vorn's steps at quit did not end"

step "Done"
