#!/usr/bin/env bash
# The run's virtual display answers every client, one after the other: a
# server that resets when its last client leaves refuses one that connects
# meanwhile (the notification area right after the check that the display
# answers, a Vorn started again after a restart). In a network namespace
# and a temporary folder (with the X socket folder in it) of its own, as an
# end-to-end case has it.
if [ -z "${VORN_DISPLAY_TEST_MACHINE:-}" ]; then
  source "$(dirname "$0")/../../scripts/pc_namespace.sh"
  export VORN_DISPLAY_TEST_MACHINE=1
  exec_as_own_machine "--net --mount" bash -c '
    ip link set lo up && mount -t tmpfs -o mode=1777 machine-tmp /tmp && mkdir -m 1777 /tmp/.X11-unix &&
    exec bash "$0" "$@"' "$0" "$@"
fi
source "$(dirname "$0")/fixture.sh"
trap 'stop_process "${xvfb_pid:-}"; rm -rf "$work"' EXIT

start_virtual_display || { echo "FAILED: the virtual display did not start"; exit 1; }
refused=0
for _ in $(seq 1000); do
  xdpyinfo >/dev/null 2>&1 || refused=$((refused + 1))
done
[ "$refused" -eq 0 ] || { echo "FAILED: $refused of 1000 clients were refused by $DISPLAY"; exit 1; }
echo "1000 clients in turn, each answered"
