#!/usr/bin/env bash
# Makes a firmware image that the simulated EC runs (FirmwareImage.h): the
# header line with the version, the payload's size and byte sum, then the
# payload.
#   make-firmware-image.sh MAJOR.MINOR.BUILD PAYLOAD_FILE >IMAGE
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 MAJOR.MINOR.BUILD PAYLOAD_FILE >IMAGE" >&2; exit 2; }
size=$(stat -c %s "$2")
sum=$(od -An -v -tu1 "$2" | awk '{ for (i = 1; i <= NF; i++) s = (s + $i) % 4294967296 } END { print s + 0 }')
printf 'VORN-EC-FIRMWARE %s %s %s\n' "$1" "$size" "$sum"
cat "$2"
