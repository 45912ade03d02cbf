#!/usr/bin/env bash
# Whether a run of scripts/test has any test to run, over real ctest folders:
# a selection that matches nothing anywhere fails the run, one that only some
# folders hold does not, and without a selection the folders' own tests count.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$top/scripts/selection.sh"

folder() {
  mkdir -p "$work/$1"
  local name
  for name in "${@:2}"; do echo "add_test($name true)"; done >"$work/$1/CTestTestfile.cmake"
}
folder suite alpha_test beta_test
folder fuzz fuzz_gamma
folder empty

status=0
# expected (some|none), folders, then the arguments for ctest
while IFS='|' read -r expected folders arguments; do
  read -ra dirs <<<"$folders"
  read -ra args <<<"$arguments"
  if any_test_selected "${dirs[@]/#/$work/}" -- "${args[@]}"; then got=some; else got=none; fi
  if [ "$got" != "$expected" ]; then
    echo "FAILED: ${arguments:-no arguments} over $folders: $got selected, $expected expected"
    status=1
  fi
done <<'CASES'
none|suite fuzz empty|-R NoSuchTest
none|suite fuzz empty|-R NoSuchTest --output-on-failure
none|suite|-E .
some|suite fuzz empty|-R alpha
some|empty fuzz|-R gamma
some|suite fuzz|--no-tests=error
none|empty|--no-tests=error
none|missing|--no-tests=error
CASES
exit "$status"
