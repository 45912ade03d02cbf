# The session's end and the machine's restart, as Windows carries them out:
# the programs of the session told to end (Vorn first, through its own quit
# path), a firmware flasher still running left to end within its own bound,
# the services stopped as at shutdown, the EC power-cycled, and the system
# started again as after a boot, with Vorn at logon.
# What it keeps: nothing of its own; the EC's state is saved at each restart,
# and every step goes to machine.log.

restart_requested() {
  [ -s "$VORN_MACHINE_RESTART_REQUESTS" ]
}

# The simulated machine's restart, as Windows makes one, the first request's
# delay (scaled as the programs' waits are) after it was asked: the
# session's programs end, the service manager stops the services as at
# shutdown and ends, the EC is power-cycled and runs the firmware last
# flashed into its chip. Then the system starts as after a boot: the service
# manager with its automatic services, and Vorn at logon, its output in a log
# of its own (vorn-restart-1.log, ...). Requests made while the machine goes
# down are dropped, as Windows refuses them. The steps go to machine.log.
# False when the first Vorn did not end with 0; the restart goes on.
restart_machine() {
  local delay ended=0
  delay=$(awk 'NR == 1 { print $2 + 0 }' "$VORN_MACHINE_RESTART_REQUESTS")
  machine_says "restart asked, in $delay s"
  sleep "$(awk -v delay="$delay" -v scale="${VORN_TIME_SCALE:-1}" 'BEGIN { print delay * scale }')"
  end_session || ended=$?
  machine_says "the session has ended; the services stop"
  stop_process "${scmd_pid:-}"
  scmd_pid=""
  machine_says "the EC $(ecsimctl power-cycle)"
  ecsimctl save "$ec_state" || {
    machine_says "the EC's state could not be saved"
    echo "The simulated EC's state could not be saved at the restart; see $rundir/machine.log" >&2
  }
  : >"$VORN_MACHINE_RESTART_REQUESTS"
  restarts=$((${restarts:-0} + 1))
  boot_service_manager
  machine_says "the service manager has started"
  log_on "vorn-restart-$restarts.log"
  return "$ended"
}

# The session's end, as Windows ends a session at a restart: Vorn is told
# first, through its own quit path, for it waits for the flashers it started.
# A firmware flasher still running is not cut short, as a chip left half
# written holds no firmware: it is left to end within its own bound, and only
# past that bound killed. Then whatever else of the installation runs outside
# the service's folder (the tools) is told to end; what still runs after the
# bound is killed. False unless Vorn ended with 0.
end_session() {
  local pid status=0
  if [ -n "${vorn_pid:-}" ]; then
    machine_says "ends $(readlink "/proc/$vorn_pid/exe") ($vorn_pid)"
    kill "$vorn_pid" 2>/dev/null || true
  fi
  wait_for_flashers
  for pid in $(session_programs); do
    [ "$pid" = "${vorn_pid:-}" ] && continue
    machine_says "ends $(readlink "/proc/$pid/exe") ($pid)"
    kill "$pid" 2>/dev/null || true
  done
  within_session_end_bound session_ended || true
  for pid in $(session_programs); do
    machine_says "kills $(readlink "/proc/$pid/exe") ($pid): it did not end within the bound"
    kill -KILL "$pid" 2>/dev/null || true
  done
  [ -n "${vorn_pid:-}" ] || return 0
  ended_within_bound "$vorn_pid" || status=$?
  machine_says "Vorn ended with exit code $status"
  vorn_ended "$status" "at the simulated restart"
}

# Waits for every firmware flasher of the session, one found while others
# run included, each for at most its own bound from when it was found; the
# ones past it are killed. Each wait goes to machine.log with its length.
wait_for_flashers() {
  local -A found=() names=()
  local pid name bound now since until
  while :; do
    now=${EPOCHREALTIME/./}
    while read -r pid name bound; do
      [ -n "$pid" ] && [ -z "${found[$pid]:-}" ] || continue
      names[$pid]=$name
      machine_says "waits for $name ($pid): a firmware flasher, left to end within its bound of $(seconds "$bound") s"
      found[$pid]="$now $((now + bound))"
    done < <(session_flashers)
    [ ${#found[@]} -gt 0 ] || return 0
    for pid in "${!found[@]}"; do
      read -r since until <<<"${found[$pid]}"
      if process_ended "$pid"; then
        machine_says "${names[$pid]} ($pid) ended; the session's end waited $(seconds $((now - since))) s for it"
      elif [ "$now" -ge "$until" ]; then
        machine_says "kills ${names[$pid]} ($pid): it did not end within its bound, $(seconds $((now - since))) s"
        kill -KILL "$pid" 2>/dev/null || true
      else
        continue
      fi
      unset "found[$pid]"
    done
    sleep 0.05
  done
}

# The session's firmware flashers (Flasko, the accessory flasher, the BIOS
# utility), a line each: process, program, and the bound in microseconds of
# the run that Vorn gives it (its timing table's, scaled as the programs'
# own waits are). A flasher is known by the installation's program it was
# started as, whatever runs it: a script runs as its interpreter.
session_flashers() {
  local pid program bound
  for pid in $(flasher_candidates); do
    program=$(started_as "$pid") || continue
    bound=${flasher_bounds[${program#"$stage/"}]:-}
    [ -n "$bound" ] || continue
    echo "$pid $program $(flasher_bound "$bound")"
  done
}

# The installation's firmware flashers, each with its bound in Vorn's timing table.
declare -gA flasher_bounds=([function/EC/Flasko]=ecFlashToolRunBoundMs
  [function/MCU/stm32flash]=mcuFlashRunBoundMs [AFUWINx64]=biosFlashRunBoundMs)

# The programs of the installation, and the processes with a flasher's name
# in their command line (an interpreter and the script it runs).
flasher_candidates() {
  local names
  names=$(printf '%s\n' "${!flasher_bounds[@]}" | sed 's|.*/||' | paste -sd'|')
  { session_programs
    grep -lzE -- "(^|/)($names)\$" /proc/[0-9]*/cmdline 2>/dev/null | cut -d/ -f3 || true
  } | sort -u
}

# The program a process was started as: its program file, or for an
# interpreter the script it runs, the first of its words that is no option
# and names a script; a relative name is taken from the process's working
# folder. The folder is resolved, the name itself not, for the
# installation's flashers may be links to what runs them.
started_as() {
  local exe word folder
  local -a words
  exe=$(readlink "/proc/$1/exe") || return 1
  if [ "$exe" != "${exe#"$stage/"}" ]; then
    echo "$exe"
    return 0
  fi
  mapfile -d '' -t words <"/proc/$1/cmdline" 2>/dev/null || return 1
  for word in "${words[@]:1}"; do
    [[ $word == -* ]] && continue
    [[ $word == /* ]] || word="$(readlink "/proc/$1/cwd")/$word"
    [ "$(head -c 2 -- "$word" 2>/dev/null)" = "#!" ] || return 1
    folder=$(realpath -e -- "$(dirname -- "$word")" 2>/dev/null) || return 1
    echo "$folder/$(basename -- "$word")"
    return 0
  done
  return 1
}

# A bound of Vorn's timing table, in microseconds, scaled.
flasher_bound() {
  awk -v name="$1" -v scale="${VORN_TIME_SCALE:-1}" '
    $0 ~ "constexpr int " name " = " { sub(/;.*/, ""); printf "%d", $NF * 1000 * scale; found = 1; exit }
    END { if (!found) exit 1 }' "$vorn_timing_table"
}

vorn_timing_table="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/vorn/web/frame/WebTiming.h"

seconds() {
  awk -v us="$1" 'BEGIN { printf "%.1f", us / 1e6 }'
}

session_ended() {
  [ -z "$(session_programs)" ] && process_ended "${vorn_pid:-}"
}

# The processes of programs of the installation but for the service's folder
# and the stand-ins beside it.
# (Those of other users, which find cannot read, are none of them.)
session_programs() {
  { find /proc -mindepth 2 -maxdepth 2 -name exe -lname "$stage/*" ! -lname "$stage/VornService/*" \
    ! -lname "$stage/bin/*" ! -lname "$stage/sim/*" 2>/dev/null || true; } | cut -d/ -f3
}

# Vorn's run-at-logon entry runs as the session's start runs it; without one
# the user starts Vorn, as from its shortcut.
log_on() {
  local entry="$VORN_REGISTRY_ROOT/autostart/Vorn.desktop" command=()
  [ ! -f "$entry" ] || mapfile -t command < <(run_at_logon_command "$entry")
  if [ ${#command[@]} -eq 0 ]; then
    machine_says "logon: no run-at-logon entry of Vorn's; the user starts Vorn"
    start_control_centre "$1"
    return 0
  fi
  machine_says "logon: ${command[*]}"
  vorn_log="$rundir/$1"
  "${command[@]}" >"$vorn_log" 2>&1 &
  vorn_pid=$!
}

# The program and arguments of an XDG autostart entry, a line each; nothing
# when it is hidden.
run_at_logon_command() {
  python3 -c '
import shlex, sys
entry = dict(line.rstrip("\n").split("=", 1) for line in open(sys.argv[1]) if "=" in line)
if entry.get("Hidden") != "true" and "Exec" in entry:
    print("\n".join(shlex.split(entry["Exec"].replace("%%", "%"))))' "$1"
}
