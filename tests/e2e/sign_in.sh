#!/usr/bin/env bash
# Sign-in with a fixture account and "Remember me" through the account
# picture, the user menu, the sign-in choice and the sign-in pop-up; then a
# restart of Vorn, which signs the remembered account in by itself from the
# session's credential store; then a sign-out from the account details,
# after which the sign-in pop-up shows no remembered password, whatever is
# typed and deleted and whether the eye is open. No password reaches a log.
#   sign_in.sh BUILD_DIR GALLERY_DIR
source "$(dirname "$0")/e2e.sh"

readonly email=$sample_email
readonly password=$sample_password

# The sign-in pop-up's password field (77 px from the pop-up's left, 151
# from its top, 200 x 30) and the eye at its right.
password_field_end() { click_in_window "W / 2 + 60" "H / 2 + 3"; xdotool key End; }
eye() { click_in_window "W / 2 + 113" "H / 2 + 3"; }

# Grabs the band of the password field's text into the file named, from
# 10 px in (the text cursor of an empty field stands left of it), once two
# grabs agree.
grab_password_field() {
  local x y
  xdotool mousemove 0 0
  read -r x y <<<"$(window_point "W / 2 - 88" "H / 2 - 5")" && [ -n "$y" ] || exit 1
  for _ in $(seq 50); do
    import -window root -crop "186x16+$x+$y" +repage "$work/$1.png"
    [ -e "$work/$1-before.png" ] && same_grab "$1" "$1-before" && break
    mv "$work/$1.png" "$work/$1-before.png"
    sleep 0.2
  done
  rm -f "$work/$1-before.png"
}

# Whether two grabs show the same, but for a few pixels of the smoothing of
# a text drawn again.
same_grab() {
  local differing
  differing=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 >/dev/null)
  [ "${differing%%.*}" -lt 20 ]
}

account_picture_signed_out() {
  ! colour_is "W - 32" 53 "$accent"
}

# Every log of the run and of the installation (the programs' "*.log" and
# "*.txt" files), as they stand. A file grep cannot read fails the check as a
# file that holds the password does: grep ends with 2 then, not with 1.
no_password_in_logs() {
  local logs=() status=0
  mapfile -d '' logs < <(find "$rundir" "$stage" -type f \( -name '*.log' -o -name '*.txt' \) -print0)
  [ ${#logs[@]} -gt 0 ] || return 1
  grep -lF -- "$password" "${logs[@]}" || status=$?
  [ "$status" -eq 1 ]
}

start_system

step "First start, signed out"
first_start
cancel_app_offer
shot 01-signed-out

step "Sign-in by e-mail with Remember me (checked from the start)"
open_sign_in
shot 02-sign-in
sign_in_with_sample_account 03-sign-in-filled
said "Login success with userName: Ada" || fail "the account's name did not reach the main window"
shot 04-signed-in
open_user_menu
shot 05-user-menu-signed-in
click_in_window "W - 42" 63

step "Restart: the remembered account signs in by itself"
stop_control_centre || fail "Vorn did not end with 0 when it was stopped"
start_control_centre restart.log
wait_for_vorn_output "Credentials_log: has checked remember me when last login." \
  || fail "the restart found no stored sign-in"
wait_for_vorn_output "Credentials read successfully. try to login auto" || fail "the stored sign-in was not read"
wait_for_vorn_output "Login success with userName: Ada" || fail "the remembered sign-in did not succeed"
said "click login by email." && fail "the remembered sign-in went through the pop-up"
cancel_app_offer
shot 06-remembered-sign-in
open_user_menu
shot 07-user-menu-remembered

step "Sign-out from the account details: the sign-in pop-up reveals no remembered password"
# The open menu's account row opens the account details; their bottom
# button signs out.
click_in_window "W - 202" 117
screenshot_when_still "$work/settle.png"
shot 08-account-details
click_in_window "W / 2" "H / 2 + 223"
wait_until 1800 account_picture_signed_out || fail "the account details did not sign out"
open_sign_in
shot 09-sign-in-after-sign-out
grab_password_field opened
# A character typed and deleted again, then the eye: what the field shows
# in clear.
password_field_end
xdotool type --delay 40 x
xdotool key BackSpace
eye
grab_password_field revealed
shot 10-password-revealed
password_field_end
xdotool key ctrl+a BackSpace
grab_password_field empty
same_grab opened empty || fail "the sign-in pop-up kept a password after the sign-out"
same_grab revealed empty || fail "the eye revealed a password after an edit"
# The band shows what is typed, so that the checks above see text.
xdotool type --delay 40 xxxx
grab_password_field typed
! same_grab typed empty || fail "the password field's band shows no typed text"
xdotool key --repeat 4 BackSpace

step "No password in any log"
no_password_in_logs || fail "the password reached a log"

step "Done"
