# The simulated PC's own process namespace: its programs see its processes
# alone (the update tool waits for no Vorn of another run or user), and the
# terminal's Ctrl-C reaches the run, not them, for they run in a session of
# their own. One run per PC at a time: the run holds a lock in the PC's
# folder, which its programs inherit, so a run killed whose programs still
# run holds it too.
# What it keeps: "running" in the PC's folder ($rundir) while the PC runs:
# the run's process and the namespace's first process (their ids in the
# machine's process table and their start times), and the run's socket
# folder.

# Becomes unshare with the options given (a word list: the namespaces) and
# --fork, running the command given; with a user namespace of the caller's
# own (its root the caller) where the caller is no root, for only root may
# make the others. Fails saying what it needs when they cannot be made.
exec_as_own_machine() {
  local options user=() failure
  read -ra options <<<"$1"
  shift
  [ "$(id -u)" -eq 0 ] || user=(--user --map-root-user)
  failure=$(unshare "${user[@]}" "${options[@]}" --fork true 2>&1) || {
    echo "The simulated machine needs namespaces of its own (${options[*]}): root, or user" \
      "namespaces for other users (the sysctl user.max_user_namespaces above 0, and" \
      "kernel.unprivileged_userns_clone 1 where it exists); unshare said: $failure" >&2
    exit 1
  }
  exec unshare "${user[@]}" "${options[@]}" --fork "$@"
}

pc_run_record() {
  echo "$rundir/running"
}

# The PC's lock, held from here to the run's end by this shell and every
# program that it starts, and the record of this run. When the lock is held,
# the run that holds it is refused (named) while it runs; a killed run's
# programs are stopped as a run's end stops them (the EC saving its state),
# and the lock then taken. A record left by a run killed with its programs
# is replaced, its socket folder removed.
claim_pc() {
  local record run run_start pc pc_start sockets
  record=$(pc_run_record)
  mkdir -p "$rundir"
  exec {pc_lock}>>"$rundir/run.lock"
  if ! flock -n "$pc_lock"; then
    read_pc_run_record
    if process_is "${run:-}" "${run_start:-}"; then
      echo "The simulated PC in $rundir runs already: scripts/run (process $run) runs it;" \
        "one run per PC at a time: quit that run first (from Vorn's tray, or Ctrl-C in its terminal)" >&2
      return 1
    fi
    echo "A run of this PC (process ${run:-unknown}) was killed and left its programs running:" \
      "they are stopped as a run's end stops them, the EC saving its state"
    end_leftover_pc "${pc:-}" "${pc_start:-}"
    flock -w 10 "$pc_lock" || { echo "The programs of the killed run still hold $rundir/run.lock" >&2; return 1; }
    echo "The killed run's programs have ended; this run starts"
  fi
  read_pc_run_record
  if [ -n "$sockets" ] && [[ $sockets == /tmp/vorn-run.* ]] && [ -d "$sockets" ]; then
    rm -rf "$sockets"
    echo "The last run of this PC ended without its stop; its socket folder $sockets is removed"
  fi
  echo "run $$ $(process_start_time $$)" >"$record"
}

# run, run_start, pc, pc_start and sockets from the record (those it holds).
read_pc_run_record() {
  local key first second
  run="" run_start="" pc="" pc_start="" sockets=""
  [ -f "$record" ] || return 0
  while read -r key first second; do
    case $key in
      run) run=$first run_start=$second ;;
      pc) pc=$first pc_start=$second ;;
      sockets) sockets=$first ;;
    esac
  done <"$record"
}

# The namespace's first process is told to end, as Ctrl-C tells a run, and
# given the time its stop takes (each of its steps is bounded); killed past it.
end_leftover_pc() {
  [ -n "$1" ] && process_is "$1" "$2" || return 0
  kill -TERM "$1" 2>/dev/null || true
  local _
  for _ in $(seq 3000); do
    process_is "$1" "$2" || return 0
    sleep 0.1
  done
  echo "The killed run's programs did not end within 5 min: they are killed" >&2
  kill -KILL "$1" 2>/dev/null || true
}

# Whether the process runs that started at the time given (so that another
# that got its number since is not taken for it).
process_is() {
  [ -n "$1" ] && [ "$(process_start_time "$1")" = "$2" ]
}

# Field 22 of its stat line, after the program's name (which may hold spaces).
process_start_time() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  read -ra stat <<<"$stat"
  echo "${stat[19]}"
}

# This script again, its arguments given, in a process and mount namespace of
# the PC's own (with a user namespace where the caller is no root), in a
# session of its own; the run waits for it. Ctrl-C (and the run's
# termination) the run passes to it as a request to stop, and ends with 130
# (143, 129) once everything has stopped.
run_in_pc_namespace() {
  local script=$1 pc_status=0
  shift
  run_interrupted=""
  trap 'pass_stop_to_pc 130 "Ctrl-C"' INT
  trap 'pass_stop_to_pc 143 "The run was told to end"' TERM
  trap 'pass_stop_to_pc 129 "The run'"'"'s terminal was closed"' HUP
  (export VORN_PC_RUN=1 && exec_as_own_machine "--pid --mount" setsid bash "$script" "$@") &
  pc_machine=$!
  while kill -0 "$pc_machine" 2>/dev/null; do
    pc_status=0
    wait "$pc_machine" || pc_status=$?
  done
  exit "${run_interrupted:-$pc_status}"
}

# Once: the PC's first process is told to stop, which its run says and does.
# Pressed as the namespace is made, it waits for that process's record (it
# follows at once); without one, the namespace's making is ended.
pass_stop_to_pc() {
  local pc="" pc_start="" run run_start sockets record _
  [ -z "$run_interrupted" ] || return 0
  run_interrupted=$1
  record=$(pc_run_record)
  echo
  echo "$2: the run stops what it started, in order"
  for _ in $(seq 100); do
    read_pc_run_record
    [ -z "$pc" ] || break
    kill -0 "$pc_machine" 2>/dev/null || return 0
    sleep 0.1
  done
  if [ -n "$pc" ]; then
    process_is "$pc" "$pc_start" && kill -TERM "$pc" 2>/dev/null || true
  else
    kill -TERM "$pc_machine" 2>/dev/null || true
  fi
}

inside_pc_namespace() {
  [ -n "${VORN_PC_RUN:-}" ]
}

# In the namespace, as its first process: its record (its number as the
# machine counts it, for /proc is still the machine's), then a /proc of the
# PC's own.
enter_pc_namespace() {
  local key value rest host_pid=""
  while read -r key value rest; do
    [ "$key" != NSpid: ] || host_pid=$value
  done </proc/self/status
  echo "pc $host_pid $(process_start_time "$host_pid")" >>"$(pc_run_record)"
  mount -t proc proc /proc
}

# The socket folder in the record, for a next run to remove if this one ends
# without its stop.
record_socket_folder() {
  ! inside_pc_namespace || echo "sockets $1" >>"$(pc_run_record)"
}

# At the run's end inside the namespace: nothing of the PC runs any more.
clear_pc_run_record() {
  ! inside_pc_namespace || rm -f "$(pc_run_record)"
}
