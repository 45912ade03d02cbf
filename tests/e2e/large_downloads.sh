#!/usr/bin/env bash
# Downloads far larger than any needs to sit in memory, as the stand-in web
# service offers them: sixteen wallpaper thumbnails of 100 MB each, which the
# main window's gallery fetches by itself, and a 300 MB application package
# that the user downloads from the start-up's offer. Vorn's peak resident
# memory stays within 100 MB of the peak that the same start reached with
# the sample's small ones; the thumbnails, each beyond a thumbnail's bound,
# leave no file, and the package arrives whole. Then a 4 GB package sent as
# fast as the line takes it, in chunks: the peak stays within 50 MB of the
# one before the download. And a package sent gzip-encoded and cut off half
# way fails and leaves nothing under its name.
#   large_downloads.sh BUILD_DIR GALLERY_DIR
source "$(dirname "$0")/e2e.sh"

thumbnail_bytes=$((100 * 1024 * 1024))
package_bytes=$((300 * 1024 * 1024))
# Within the 4 GiB bound of an application package.
fast_package_bytes=4000000000
package_path=/app/upgrade/app/upgrade/Vorn_v1.61_b1
package_header='"headers": {"Content-Disposition": "attachment; filename=Vorn_v1.61_b1.zip"}'

# Vorn's peak resident memory so far, in kB.
peak_kb() {
  awk '/^VmHWM/ { print $2 }' "/proc/$vorn_pid/status"
}

# A reply the stand-in gives from now on (its control interface's scripts).
script_reply() {
  websim_control /scripts -X POST -H "Content-Type: application/json" --data "$1" >/dev/null \
    || fail "the stand-in took no script"
}

# Wider by the sanitizer's quarantine where it runs.
quarantine_kb=0
if under_address_sanitizer; then
  quarantine_kb=$((256 * 1024))
fi
allowance_kb=$((100 * 1024 + quarantine_kb))
fast_allowance_kb=$((50 * 1024 + quarantine_kb))

# A later start of Vorn, with the stand-in's scripts as given, up to its
# offer of the application package.
start_again() {
  stop_control_centre
  websim_control /scripts -X DELETE >/dev/null || fail "the stand-in kept its scripts"
  script_reply "$2"
  start_control_centre "$1"
  wait_for_vorn_output "app has update when check." || fail "no application update was offered"
}

thumbnails_ended() {
  [ "$(times_said "User_Background: Thumbnail download ")" -ge "$1" ]
}

start_system

step "A first start, with the sample's thumbnails and its offer"
first_start
cancel_app_offer
wait_until 1800 thumbnails_ended 3 || fail "the sample's thumbnails did not come"
shot 01-sample
before=$(peak_kb)
stop_control_centre

step "A later start: sixteen thumbnails of 100 MB, then the package of 300 MB"
script_reply "$(python3 -c '
import json
entries = [{"guid": "large-%d" % i, "downloadCount": i, "createTime": "2026-12-01T10:00:00"} for i in range(1, 17)]
print(json.dumps({"method": "GET", "path": "/backgrounds/thumbnails",
                  "envelope": {"code": 200, "msg": "success", "data": {"backgroundsThumbnails": entries}}}))')"
script_reply "{\"method\": \"GET\", \"path\": \"/backgrounds/thumbnail/{guid}\", \"generatedBytes\": $thumbnail_bytes,
  \"contentType\": \"image/webp\"}"
script_reply "{\"method\": \"GET\", \"path\": \"/app/upgrade/app/upgrade/Vorn_v1.61_b1\", \"generatedBytes\": $package_bytes,
  \"contentType\": \"application/zip\", \"headers\": {\"Content-Disposition\": \"attachment; filename=Vorn_v1.61_b1.zip\"}}"
start_control_centre large.log
wait_until 1800 thumbnails_ended 16 || fail "the large thumbnails did not end"
wait_for_vorn_output "app has update when check." || fail "no application update was offered"
click_popup_button left
wait_for_vorn_output "appUpdatePackagesDownLoad successful!" || fail "the package was not downloaded"
after=$(peak_kb)
shot 02-downloaded
echo "   Vorn's peak resident memory: $((before / 1024)) MB with the sample, $((after / 1024)) MB with the large downloads"
[ $((after - before)) -lt "$allowance_kb" ] || fail "the large downloads raised Vorn's peak memory by $(((after - before) / 1024)) MB"
[ "$(stat -c %s "$stage/Vorn_v1.61_b1.zip")" -eq "$package_bytes" ] || fail "the package did not come whole"
never_said "Thumbnail download successful for GUID:large-" || fail "a thumbnail beyond its bound was taken"
! ls -A "$stage/function/Image/Wallpaper/backgroundThumbnails" | grep -q large- \
  || fail "a thumbnail beyond its bound left a file"

step "A later start: the package of 4 GB, in chunks as fast as the line takes them"
start_again fast.log "{\"method\": \"GET\", \"path\": \"$package_path\", \"generatedBytes\": $fast_package_bytes,
  \"fullSpeed\": true, \"chunked\": true, \"contentType\": \"application/zip\", $package_header}"
before=$(peak_kb)
click_popup_button left
wait_for_vorn_output "appUpdatePackagesDownLoad successful!" || fail "the package of 4 GB was not downloaded"
after=$(peak_kb)
size=$(stat -c %s "$stage/Vorn_v1.61_b1.zip")
rm -f "$stage/Vorn_v1.61_b1.zip"
echo "   Vorn's peak resident memory: $((before / 1024)) MB before the download, $((after / 1024)) MB after it"
[ $((after - before)) -lt "$fast_allowance_kb" ] || fail "the fast download raised Vorn's peak memory by $(((after - before) / 1024)) MB"
[ "$size" -eq "$fast_package_bytes" ] || fail "the package of 4 GB did not come whole ($size bytes)"

step "A later start: the package gzip-encoded, cut off half way"
start_again packed.log "{\"method\": \"GET\", \"path\": \"$package_path\", \"generatedBytes\": 8000000,
  \"gzip\": true, \"cutAfterBytes\": 4096, \"contentType\": \"application/zip\", $package_header}"
click_popup_button left
wait_for_vorn_output "appUpdatePackagesDownLoad failed!" || fail "the cut package was not a failure"
never_said "appUpdatePackagesDownLoad successful!" || fail "the cut package was kept"
! ls -A "$stage" | grep -q Vorn_v1.61_b1 || fail "the cut package left a file: $(ls -A "$stage" | grep Vorn_v1.61_b1)"

step "Done"
