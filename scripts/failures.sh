# What failed in a test run, gathered for the end of the run, where the log's
# tail shows it: each failed test's failing checks and how it ended. Appends
# to the file named by $failures; sourced by scripts/test.

# The lines of a build folder's last ctest run that tell why each failed test
# failed. The values that follow "Expected equality of these values:" are
# indented lines of their own; they stay with it.
note_failures() {
  local temporary="$1/Testing/Temporary" number name
  [ -f "$temporary/LastTestsFailed.log" ] || return 0
  while IFS=: read -r number name; do
    echo "== $1: $name"
    awk -v start="$number/" -v name="Testing: $name" \
      'index($0, start) == 1 && substr($0, length($0) - length(name) + 1) == name { on = 1; next }
       on && values && /^  / { print; next }
       { values = 0 }
       on && /^Expected equality of these values:/ { values = 1 }
       on && /^Test (Failed|Passed)|^Test time|^FAIL!|^   (Loc|Actual|Expected)|Failure$|^ *(Actual|Expected|Which is)|^Totals:|ERROR: |^FAILED: |^SUMMARY: |^findings left|Sanitizer|exit code/ { print }
       on && /^Test (Failed|Passed)/ { exit }' "$temporary/LastTest.log" | head -40
  done <"$temporary/LastTestsFailed.log" >>"$failures"
}
