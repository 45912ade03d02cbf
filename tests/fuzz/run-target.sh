#!/usr/bin/env bash
# Runs one fuzz target on its seed corpus for a number of seconds:
#   run-target.sh DESCRIPTION WORK SECONDS [libFuzzer options]
# DESCRIPTION is the build's fuzz-run/NAME: the program, the seed folder and
# the target's own options, a line each.
# New inputs go to WORK/corpus (the seeds stay as they are), findings to
# WORK/findings. A crash, a sanitizer report, a leak, an input that takes
# longer than the per-input limit or memory beyond the limit ends the run
# with a failure; so does any file left in WORK/findings.
set -euo pipefail
mapfile -t description < "$1"
target=${description[0]} seeds=${description[1]}
options=()
for option in "${description[@]:2}"; do
  [ -n "$option" ] && options+=("$option")
done
work=$2 seconds=$3
shift 3
# A finding of an earlier run is not this run's: it belongs in the seeds once fixed.
rm -rf "$work/findings"
mkdir -p "$work/corpus" "$work/findings"
status=0
# Per input: 5 s, 2 GiB; one process, so that a finding names its input.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0} \
UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
"$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/findings/" "${options[@]}" "$@" "$work/corpus" "$seeds" || status=$?
if [ "$status" -eq 0 ] && [ -n "$(ls -A "$work/findings")" ]; then
  echo "findings left in $work/findings" >&2
  status=1
fi
exit "$status"
