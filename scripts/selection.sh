# Whether a run has any test to run: true when at least one of the build
# folders holds a test that ctest's arguments select. A folder may hold none
# of a selection (the fuzz and thread-sanitized builds hold only their own);
# a run in which no folder runs a test must fail, not pass on a mistyped
# pattern. Sourced by scripts/test.
# Usage: any_test_selected FOLDER... -- CTEST_ARGUMENTS...
any_test_selected() {
  local folders=() folder listed
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do folders+=("$1"); shift; done
  shift
  for folder in "${folders[@]}"; do
    listed=$(ctest --test-dir "$folder" --show-only "$@" 2>/dev/null) || true
    [[ $listed =~ Total\ Tests:\ [1-9] ]] && return 0
  done
  return 1
}
