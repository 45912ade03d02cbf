#!/usr/bin/env bash
# The failure summary at the end of scripts/test, over a real ctest run of a
# folder whose one test fails as a GoogleTest check does: the summary keeps
# the check's place and the values it compared, not only its heading.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

folder="$work/build"
mkdir -p "$folder"
cat >"$work/output.txt" <<'OUTPUT'
[ RUN      ] Sample.ComparesValues
/src/SampleTest.cpp:12: Failure
Expected equality of these values:
  reader.count()
    Which is: 2
  3
With diff:
@@ -1 +1 @@
[  FAILED  ] Sample.ComparesValues (0 ms)
OUTPUT
cat >"$folder/CTestTestfile.cmake" <<CTEST
add_test(sample_test cat "$work/output.txt")
set_tests_properties(sample_test PROPERTIES WILL_FAIL FALSE FAIL_REGULAR_EXPRESSION "FAILED")
CTEST
if ctest --test-dir "$folder" --output-on-failure >/dev/null 2>&1; then
  echo "the sample test passed"; exit 1
fi

failures="$work/failures"
source "$top/scripts/failures.sh"
note_failures "$folder"
expected="/src/SampleTest.cpp:12: Failure
Expected equality of these values:
  reader.count()
    Which is: 2
  3"
if [ "$(grep -v '^== ' "$failures" | head -5)" != "$expected" ]; then
  echo "The summary lost the values:"; cat "$failures"; exit 1
fi
echo "The summary keeps the values:"; cat "$failures"
