# Shared by the scripts: where things are, and one configure-and-build step.
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$top/build"
stage="$build/stage"

# Extra arguments go to the configure step (scripts/run leaves the tests out).
configure_and_build() {
  configure_and_build_in "$build" "$@"
}

# The same in another build folder: configure arguments, then optionally
# "--" and the targets to build (everything when none are given).
configure_and_build_in() {
  local folder=$1 configure=() targets=()
  shift
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do configure+=("$1"); shift; done
  [ $# -gt 0 ] && shift && targets=(--target "$@")
  cmake -S "$top" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_INSTALL_PREFIX="$folder/stage" "${configure[@]}" >/dev/null
  cmake --build "$folder" --parallel "$(build_jobs)" "${targets[@]}"
}

# The build's jobs: VORN_BUILD_JOBS, or as many as the machine has CPUs.
build_jobs() {
  if [[ ${VORN_BUILD_JOBS:-} =~ ^[1-9][0-9]*$ ]]; then
    echo "$VORN_BUILD_JOBS"
  else
    [ -z "${VORN_BUILD_JOBS:-}" ] || echo "VORN_BUILD_JOBS=\"$VORN_BUILD_JOBS\" is no number of jobs; the build takes one per CPU" >&2
    nproc
  fi
}

# The same with its output in a log file of the build folder, the last
# build's kept beside it (build.previous.log): the console shows a line of
# progress, and on a failure where the log is and its last lines.
configure_and_build_quietly() {
  local log="$build/build.log"
  mkdir -p "$build"
  [ ! -f "$log" ] || mv -f "$log" "$build/build.previous.log"
  echo "Building with $(build_jobs) jobs (VORN_BUILD_JOBS sets them); the build's whole output goes to $log"
  if ! configure_and_build "$@" 2>&1 | tee "$log" | show_build_progress; then
    echo "The build failed; its whole output is in $log, and its last lines are:" >&2
    tail -n 40 "$log" >&2
    return 1
  fi
  if grep -q '^\[[1-9][0-9]*/[0-9]*\]' "$log"; then
    echo "Built"
  else
    echo "Built: nothing had changed"
  fi
}

# Ninja's "[DONE/ALL]" as one line that counts on, on a terminal, from the
# first step done (its "[0/N]" checks are no step).
show_build_progress() {
  if [ -t 1 ]; then
    awk -F'[][/]' '/^\[[1-9][0-9]*\/[0-9]+\]/ { printf "\r  step %d of %d", $2, $3; fflush(); shown = 1 }
                   END { if (shown) print "" }'
  else
    cat >/dev/null
  fi
}

stage_installation() {
  rm -rf "$stage"
  mkdir -p "$stage"
  cmake --install "$build" >/dev/null
}

# The fuzz targets: a clang build of their own beside the main one, holding
# only the targets and the libraries they link; optimised as libFuzzer
# advises, with line tables for the sanitizers' reports.
fuzz_build="$build/fuzz"
configure_and_build_fuzz() {
  configure_and_build_in "$fuzz_build" \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
        -DVORN_FUZZ=ON -DVORN_BUILD_TESTS=OFF -- vorn_fuzz_targets
}
