#!/usr/bin/env bash
# The application update's hand-off as the run follows it, with a stand-in
# update tool: while the tool waits for a Vorn that runs elsewhere on the
# machine, the run names it (its process and program); once it has gone the
# tool starts the installation's Vorn, which the run takes for its own. And
# a run ended while the tool still waits (Ctrl-C) ends the tool too, within
# its bound.
source "$(dirname "$0")/fixture.sh"
# The bound for a program to end: 1.5 s.
export VORN_TIME_SCALE=0.05
mkdir -p "$stage/appUpdate3" "$work/elsewhere"
cp "$(command -v sleep)" "$work/elsewhere/Vorn"
cp "$(command -v sleep)" "$stage/Vorn"
cp "$(command -v bash)" "$stage/appUpdate3/VornAppUpdateTool"
fail() {
  echo "FAILED: $*"
  cat "$work/run.out" 2>/dev/null
  kill "${other:-}" 2>/dev/null
  exit 1
}

# The tool waits while the Vorn given runs, then starts the installation's
# Vorn and says it has finished; one that waits for a Vorn that never ends
# heeds no signal but the kill.
start_update_tool() {
  (cd "$stage" && exec ./appUpdate3/VornAppUpdateTool -c '
    trap "" TERM
    while kill -0 "$0" 2>/dev/null; do sleep 0.05; done
    ./Vorn 600 &
    echo "app update finish!" >>VornAppUpdateLog.txt
    sleep 0.5' "$1") &
  wait_until 600 app_update_running || fail "the stand-in update tool did not start"
}

"$work/elsewhere/Vorn" 600 &
other=$!
# The Vorn that handed over has ended.
true &
vorn_pid=$!
vorn_log="$rundir/vorn.log"
start_update_tool "$other"
follow_app_update >"$work/run.out" 2>&1 &
follower=$!
wait_until 600 grep -qxF "  process $other: $work/elsewhere/Vorn" "$work/run.out" \
  || fail "the run did not name the Vorn that the update tool waits for"
kill "$other"
wait "$follower" || fail "the run did not follow the hand-off to its end"
grep -qF "The application update finished" "$work/run.out" || fail "the run did not say that the update finished"
vorn_pid=$(program_pid "$stage/Vorn") || fail "the update tool started no Vorn"
grep -qF "Vorn runs again ($vorn_pid)" "$work/run.out" || fail "the run did not take the new Vorn for its own"

now_ms() { echo "$(($(date +%s%N) / 1000000))"; }
"$work/elsewhere/Vorn" 600 &
other=$!
start_update_tool "$other"
tool=$(app_update_tool_pid)
began=$(now_ms)
stop_all >"$work/run.out" 2>&1
took=$(($(now_ms) - began))
kill "$other"
! kill -0 "$tool" 2>/dev/null || fail "the update tool still runs after the run's end"
[ -z "$(program_pid "$stage/Vorn")" ] || fail "the Vorn that the update tool started still runs after the run's end"
[ "$took" -lt 10000 ] || fail "the run's end took $took ms"
grep -qF "The application update tool ($tool) still runs: it is told to end" "$work/run.out" \
  || fail "the run did not say that it ends the update tool"
echo "The run named what the update tool waited for, and its end ended the tool in $took ms"
