#!/usr/bin/env bash
# The machine's fonts after the setup: the system's programs take the fonts
# that stand for the families they name themselves, so every other program
# matches fonts as without Vorn. Symbol is outside the mapping, and Wine's
# font folder (of a package the setup installs, which fontconfig does not
# scan by itself) has one of that name; Tahoma is the one the programs take
# from there.
failures=0
for family in Symbol Tahoma; do
  file=$(fc-match -f '%{file}' "$family")
  case $file in
  /usr/share/wine/fonts/*)
    echo "FAILED: fc-match $family gives $file, from Wine's font folder"
    failures=$((failures + 1))
    ;;
  *) echo "fc-match $family: $file" ;;
  esac
done
exit "$failures"
