# The desktop session of the PC's user, where there is no desktop: a D-Bus
# session, an unlocked keyring on it for the remembered sign-in, a virtual
# display with a notification area for Vorn's tray icon, the windows on it
# (the largest, a point of one) and the screenshots of Vorn's window; its
# stop, the display last.
# What it keeps from one run to the next: the keyring's files (the run
# folder's keyring by default).

# The largest visible window of a process (its main window, not its tray
# icon or a notification); "root", the whole screen, when it shows none.
largest_window_of() {
  local best
  best=$(largest_of_windows $(xdotool search --onlyvisible --pid "$1" 2>/dev/null))
  echo "${best:-root}"
}

# The largest of the windows given; nothing when none is given.
largest_of_windows() {
  local window best="" area largest=0 WIDTH HEIGHT
  for window in "$@"; do
    eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=[0-9]+$')"
    area=$((${WIDTH:-0} * ${HEIGHT:-0}))
    [ "$area" -le "$largest" ] || { largest=$area; best=$window; }
  done
  echo "$best"
}

# A point of a window on the screen, "X Y", given from the window's width W
# and height H, as in "W / 2".
point_of_window() {
  local X Y WIDTH HEIGHT W H
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$')"
  W=$WIDTH
  H=$HEIGHT
  echo "$((X + $2)) $((Y + $3))"
}

# A D-Bus session of the run's own, which every program started after it
# joins; what runs on it (the keyring) ends with it.
start_session_bus() {
  local started
  started=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || return 1
  export DBUS_SESSION_BUS_ADDRESS=${started%%$'\n'*}
  session_bus_pid=${started##*$'\n'}
}

# An unlocked keyring for the credential store, with a dummy password, in
# the D-Bus session the caller runs in; its files stay in the folder given
# (the run folder's by default), its control socket in the run's socket
# folder. It serves once it holds the name on the bus (asked before, the
# bus would start a keyring of the user's own); one that cannot store and
# read back a credential fails the start with the reason.
start_keyring() {
  local folder=${1:-$rundir/keyring} failure
  mkdir -p "$folder"
  make_socket_folder
  printf "vorn-test-keyring" | XDG_DATA_HOME="$folder" XDG_RUNTIME_DIR="$run_sockets" \
    gnome-keyring-daemon --unlock --components=secrets >/dev/null || return 1
  wait_until 100 keyring_named || { echo "The keyring did not take its name on the session bus" >&2; return 1; }
  failure=$(keyring_stores 2>&1) || { echo "The keyring cannot store a credential: $failure" >&2; return 1; }
}

keyring_named() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true"
}

# A probe item stored, read back and removed.
keyring_stores() {
  local read
  printf "vorn-probe" | secret-tool store --label="Vorn keyring probe" vorn-keyring-probe "$$" || return 1
  read=$(secret-tool lookup vorn-keyring-probe "$$") || return 1
  secret-tool clear vorn-keyring-probe "$$"
  [ "$read" = vorn-probe ] || { echo "it read back \"$read\""; return 1; }
}

# A virtual display on a number the server itself finds free, so that runs
# side by side never meet on one display. It never resets: a server resets
# when its last client leaves (the check that it answers, a Vorn that ends at
# a restart), and a client that connects meanwhile is refused.
start_virtual_display() {
  local number="$rundir/xvfb-display"
  rm -f "$number"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$number" >"$rundir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  wait_for_start "The virtual display" "$xvfb_pid" xvfb.log display_answers "$number"
}

# The notification area, the bus (and the keyring on it), and the display
# last, in that order: what runs on the display ends before it.
stop_desktop_session() {
  stop_process "${tray_pid:-}"
  tray_pid=""
  stop_process "${session_bus_pid:-}"
  session_bus_pid=""
  # The display it started is gone: a start after this one starts its own.
  [ -z "${xvfb_pid:-}" ] || unset DISPLAY
  stop_process "${xvfb_pid:-}"
  xvfb_pid=""
}

# A notification area on the display (trayer, in its top right corner), in
# which Vorn's tray icon shows; Vorn looks for one once, at its start.
start_tray_host() {
  trayer --edge top --align right --widthtype request --height 32 --SetDockType false \
    >"$rundir/trayer.log" 2>&1 &
  tray_pid=$!
  # Its window may take long to come on a loaded display: as long as Vorn's
  # own output may, while it runs.
  wait_until 1800 tray_host_answers_or_ended && tray_host_answers && return 0
  echo "The notification area did not start; see $rundir/trayer.log" >&2
  return 1
}

tray_host_answers() {
  xdotool search --class trayer >/dev/null
}

tray_host_answers_or_ended() {
  tray_host_answers || ! kill -0 "$tray_pid" 2>/dev/null
}

display_answers() {
  [ -s "$1" ] || return 1
  export DISPLAY=":$(tr -d '\n' <"$1")"
  xdpyinfo
}

# Saves the screen (or the window given) once it has stopped changing (two
# grabs a while apart alike), however long a loaded machine takes to draw;
# the last grab within the bound otherwise.
screenshot_when_still() {
  local file=$1 window=${2:-root} previous="" current
  for _ in $(seq 300); do
    current=$(import -window "$window" png:- 2>/dev/null | tee "$file.new" | md5sum)
    [ "$current" = "$previous" ] && break
    previous=$current
    sleep 0.3
  done
  mv "$file.new" "$file"
}
