# The application update's hand-off: Vorn ends and the update tool waits
# until no Vorn and no VornService runs, puts the package in place and starts
# Vorn again, which is the run's Vorn from then on.
# What it keeps: nothing of its own; the installation the tool replaced, and
# its log in the installation.

# The process that runs the program file given (a program that another
# program started).
# (One look through the process table, not a program run per process: the
# run asks this all the time while the update tool works.)
program_pid() {
  local found
  found=$(find /proc -mindepth 2 -maxdepth 2 -name exe -lname "$1" -printf '%h\n' -quit 2>/dev/null)
  [ -n "$found" ] && echo "${found#/proc/}"
}

app_update_tool_pid() {
  program_pid "$stage/appUpdate3/VornAppUpdateTool"
}

app_update_running() {
  app_update_tool_pid >/dev/null
}

# Vorn has handed over to the application update tool and ended: the tool
# runs to its end (it removes the service, puts the package in place and
# starts Vorn again), and the Vorn it started is the run's Vorn from then on,
# its output in the same log. False when the tool left no Vorn running.
follow_app_update() {
  local status=0 log="$stage/VornAppUpdateLog.txt" before
  before=$(stat -c %s "$log" 2>/dev/null || echo 0)
  wait "$vorn_pid" 2>/dev/null || status=$?
  [ "$status" -ne 127 ] || status=0
  echo "Vorn ended with exit code $status and handed over to the application update tool (its log: $log)"
  report_handoff_waits
  while app_update_running; do
    sleep 0.2
  done
  if tail -c +"$((before + 1))" "$log" 2>/dev/null | grep -qF "app update finish!"; then
    echo "The application update finished (see $log)"
  else
    echo "The application update failed (see $log); the run goes on with the Vorn it started again" >&2
  fi
  vorn_pid=$(program_pid "$stage/Vorn") || { vorn_pid=""; echo "The update tool left no Vorn running" >&2; return 1; }
  echo "Vorn runs again ($vorn_pid); its output is in $vorn_log"
}

# The update tool waits until no "Vorn.exe" and no "VornService.exe" runs on
# its machine (scripts/run's PC has a process namespace of its own, so those
# of other runs are none of them): each time what it waits for changes, the
# run says so, until nothing is left or the tool has ended.
report_handoff_waits() {
  local waited="" now
  while app_update_running; do
    now=$(handoff_waits_for)
    if [ -z "$now" ]; then
      echo "No Vorn and no VornService runs any more: the update tool puts the package in place"
      return 0
    fi
    if [ -z "$waited" ]; then
      echo "The application update tool waits until no Vorn and no VornService runs on this PC; now for:"
      sed 's/^/  /' <<<"$now"
    elif [ "$now" != "$waited" ]; then
      comm -13 <(sort <<<"$waited") <(sort <<<"$now") | sed 's/^/  and now also for /'
      comm -23 <(sort <<<"$waited") <(sort <<<"$now") | sed 's/$/ has ended/; s/^/  /'
    fi
    waited=$now
    sleep 0.2
  done
}

# The machine's processes that the update tool takes for Vorn or its service,
# as it tells them (the program file's name, or the process's name where the
# file cannot be read, without ".exe" and whatever its case): "process PID:
# PROGRAM" a line each.
handoff_waits_for() {
  local folder program name
  while read -r folder program; do
    [ -n "$program" ] || { read -r program <"$folder/comm"; } 2>/dev/null || continue
    name=${program% (deleted)}
    name=${name##*/}
    name=${name,,}
    case ${name%.exe} in
      vorn | vornservice) echo "process ${folder##*/}: $program" ;;
    esac
  done < <(find "${VORN_PROC_DIR:-/proc}" -mindepth 2 -maxdepth 2 -name exe -printf '%h %l\n' 2>/dev/null \
    | sort -t/ -k3,3n)
}

# A hand-off cut short (Ctrl-C while the update tool runs): the tool is told
# to end first, before the display its window is on, so that it starts no
# Vorn afterwards; a Vorn it started is the run's to stop. What it had begun
# to put in place is whole or undone at the next start of Vorn.
stop_app_update_tool() {
  local pid
  pid=$(app_update_tool_pid) || return 0
  echo "The application update tool ($pid) still runs: it is told to end"
  stop_process "$pid"
  if [ -z "${vorn_pid:-}" ] || process_ended "$vorn_pid"; then
    vorn_pid=$(program_pid "$stage/Vorn") || vorn_pid=""
  fi
}
