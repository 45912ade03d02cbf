#!/usr/bin/env bash
# The simulated PC's installation from one run of scripts/run to the next:
# staged on a new PC; kept as it is, with an update installed over it and a
# file its programs wrote there, while the build has not changed; staged
# again once it has, saying that this replaces the update, and keeping what
# the programs wrote; installed over an application update as an installer
# would: what the update added goes, the settings the programs rewrote stay;
# and after a cut update the start says what the installation holds.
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
install(FILES uiset.ini DESTINATION function/EC)
CMAKE
echo "Vorn 1.60" >"$project/Vorn"
echo "notes" >"$project/notes.txt"
echo "AutoFlash=0" >"$project/uiset.ini"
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

# An application update over it, as the update tool installs one: the
# package's files copied in, the package left beside them; Flasko's
# settings rewritten by the programs.
(cd "$work" && mkdir -p package && cd package && echo "Vorn 1.61" >Vorn && echo "1.61 notes" >ReleaseNotes.txt \
  && 7z a -tzip -bso0 "$stage/Vorn_v1.61_b1.zip" Vorn ReleaseNotes.txt && cp Vorn ReleaseNotes.txt "$stage/")
echo "AutoFlash=1" >"$stage/function/EC/uiset.ini"
echo "Vorn 1.60, rebuilt again" >"$project/Vorn"
said=$(stage_pc_installation)
for expected in "it replaces what an update installed over it (Vorn)" \
  "what an update added that the build does not hold goes (ReleaseNotes.txt)" \
  "the settings that the programs wrote stay (function/EC/uiset.ini)"; do
  [[ $said == *"$expected"* ]] || { echo "FAILED: a staging over an update said \"$said\""; failures=$((failures + 1)); }
done
[ ! -e "$stage/ReleaseNotes.txt" ] && [ "$(cat "$stage/Vorn")" = "Vorn 1.60, rebuilt again" ] \
  && [ "$(cat "$stage/function/EC/uiset.ini")" = "AutoFlash=1" ] && [ "$(cat "$stage/sim/notes.txt")" = notes ] \
  || { echo "FAILED: a staging over an update left $(cd "$stage" && find . -type f | sort | tr '\n' ' ')"; failures=$((failures + 1)); }

# A cut update: the tool ended before it read path.txt, having copied
# nothing.
echo "Vorn_v1.61_b1.zip" >"$stage/path.txt"
said=$(tell_of_cut_app_update)
[[ $said == *"was cut before it ended"*"which holds of the package nothing and not ReleaseNotes.txt Vorn"* ]] \
  || { echo "FAILED: after a cut update the start said \"$said\""; failures=$((failures + 1)); }

[ ! -e "$build/staging" ] || { echo "FAILED: the staging's own folder was left"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && echo "The installation was staged again only when the build had changed"
