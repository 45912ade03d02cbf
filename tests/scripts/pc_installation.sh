#!/usr/bin/env bash
# The simulated PC's installation from one run of scripts/run to the next:
# staged on a new PC; kept as it is, with an update installed over it and a
# file its programs wrote there, while the build has not changed; staged
# again once it has, saying that this replaces the update, and keeping what
# the programs wrote.
source "$(dirname "$0")/fixture.sh"
source "$top/scripts/installation.sh"
build="$work/build"
stage="$rundir/installation"
project="$work/project"
mkdir -p "$project"
cat >"$project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(staged NONE)
install(FILES Vorn DESTINATION .)
install(FILES notes.txt DESTINATION sim)
CMAKE
echo "Vorn 1.60" >"$project/Vorn"
echo "notes" >"$project/notes.txt"
cmake -S "$project" -B "$build" >/dev/null

failures=0
# A staging, what it says and what the installation then holds: its program
# and the file that the programs wrote.
staged() {
  local said program written
  said=$(stage_pc_installation)
  program=$(cat "$stage/Vorn")
  written=$(cat "$stage/start_config.ini" 2>/dev/null || echo "(none)")
  if [[ "$said" != *"$1"* ]] || [ "$program" != "$2" ] || [ "$written" != "$3" ]; then
    echo "FAILED ($4): said \"$said\"; the program \"$program\", the written file \"$written\""
    failures=$((failures + 1))
  fi
}

staged "A new simulated PC" "Vorn 1.60" "(none)" "a new PC"
echo "Vorn 1.61" >"$stage/Vorn"
echo "start=1" >"$stage/start_config.ini"
staged "the build has not changed" "Vorn 1.61" "start=1" "the same build"
echo "Vorn 1.60, rebuilt" >"$project/Vorn"
staged "replaces what an update installed over it (Vorn)" "Vorn 1.60, rebuilt" "start=1" "a changed build"
staged "the build has not changed" "Vorn 1.60, rebuilt" "start=1" "the same build again"
[ ! -e "$build/staging" ] || { echo "FAILED: the staging's own folder was left"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && echo "The installation was staged again only when the build had changed"
