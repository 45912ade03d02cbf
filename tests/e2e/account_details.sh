#!/usr/bin/env bash
# The account details of a signed-in fixture account (Ada) as she changes
# them: a new picture from a folder of her own and a new name, then a new
# phone number proved by the SMS code the stand-in service "sent", then a new
# password, which signs her out, and a sign-in with the new password that
# shows all of it.
#   account_details.sh BUILD_DIR GALLERY_DIR
source "$(dirname "$0")/e2e.sh"

email=ada@example.com
old_password='sample+Pass&1'
new_password=Newpass2026
new_name=Grace

# The JSON body of the last request received on the path given, one
# "name=value" line per member.
last_body() {
  websim_control "/received?path=$1" | python3 -c '
import json, sys
received = json.load(sys.stdin)
if received:
    for name, value in json.loads(received[-1]["body"]).items():
        print(f"{name}={value}")'
}

# Whether the last request on a path carried the member given ("name=value").
sent_with() {
  last_body "$1" | grep -qxF -- "$2"
}

# Whether the picture's bytes went up as the file part of the last upload.
picture_uploaded() {
  websim_control "/received?path=/terminaluser/updateImage" | python3 -c '
import base64, json, sys
received = json.load(sys.stdin)
picture = open(sys.argv[1], "rb").read()
sys.exit(0 if received and picture in base64.b64decode(received[-1]["bodyBase64"]) else 1)' "$1"
}

sms_sent() {
  [ -n "$(sent_code "44 7700900123" reset_phone_sms)" ]
}

# Waits until the screen has stopped changing: a pop-up opened, a page
# drawn, a folder listed, however long a loaded machine takes.
settle() {
  screenshot_when_still "$work/settle.png"
}

# Places in the main window (1100 x 700) and in the account pop-ups centred
# in it. The account details are 350 x 560; their lower panel starts 192 px
# below their top, and its places are given from there: "panel X Y".
account_picture() { click_in_window "W - 42" 63; }
menu_account_row() { click_in_window "W - 202" 117; }
panel() { click_in_window "W / 2 - 175 + $1" "H / 2 - 88 + $2"; }
bottom_button() { panel 175 "${1:-311}"; }

# Sign-in through the user menu, the sign-in choice (e-mail) and the sign-in
# pop-up, which puts the focus in its address field; what it remembers from
# the last sign-in is typed over.
sign_in() {
  account_picture
  settle
  menu_account_row
  settle
  click_in_window "W / 2 - 75" "H / 2 - 5"
  settle
  type_over "$email"
  click_in_window "W / 2" "H / 2 - 10"
  type_over "$1"
  click_in_window "W / 2" "H / 2 + 86"
}

# The field takes editing keys and printable characters only.
type_over() {
  xdotool key End
  xdotool key --repeat 40 --delay 10 BackSpace
  xdotool type --delay 20 "$1"
}

signed_in_count() {
  grep -cF "User_Login: check account and password pass." "$vorn_log" || true
}

signed_in_again() {
  [ "$(signed_in_count)" -gt "$1" ]
}

open_details() {
  account_picture
  settle
  menu_account_row
  settle
}

start_system
mkdir -p "$work/my pictures"
picture="$work/my pictures/sea #1.png"
convert -size 96x96 xc:'#2E8B57' -fill '#F2C14E' -draw 'circle 48,48 48,20' "$picture" \
  || fail "the picture could not be made"

first_start
cancel_app_offer

step "Ada signs in by e-mail"
sign_in "$old_password"
wait_until 1800 signed_in_again 0 || fail "the sign-in did not pass"
wait_for_vorn_output "get user account img successful for email: $email" || fail "no account picture came"
open_details
shot 01-details

step "A new picture and a new name"
panel 305 24 # Edit
settle
click_in_window "W / 2" "H / 2 - 178" # the big picture: the picture dialog
settle
# The dialog's path field (Ctrl+L) leads to the folder, whose one file is
# the first row.
xdotool key ctrl+l
xdotool type --delay 20 "$work/my pictures"
xdotool key Return
settle
shot 02-picture-dialog
click_in_window "W / 2 - 226" "H / 2 - 123"
xdotool click 1
settle
panel 188 97 # the name field
xdotool key ctrl+a BackSpace
xdotool type --delay 20 "$new_name"
shot 03-edited
bottom_button # Complete
wait_until 1800 picture_uploaded "$picture" || fail "the chosen picture was not uploaded"
wait_until 1800 sent_with /terminaluser/resetUsername "username=$new_name" \
  || fail "the new name was not sent"
wait_until 1800 cmp -s "$picture" "$stage/function/Image/vornUserAccountImg.png" \
  || fail "the new picture did not come back"
settle
shot 04-picture-and-name

step "A new phone number, proved by its SMS code"
panel 305 24 # Edit
settle
panel 157 235 # Modify your phone number
settle
panel 102 108 # the calling-code field, "+"
xdotool key End
xdotool type --delay 40 "44"
panel 205 108 # the number field
xdotool type --delay 20 "7700900123"
shot 05-new-phone
next_code_unsaid || fail "the stand-in took no code"
bottom_button 322 # Continue
wait_until 1800 sms_sent || fail "no SMS code was sent for the new number"
code=$(sent_code "44 7700900123" reset_phone_sms)
settle
xdotool type --delay 60 "$code"
shot 06-code
bottom_button 322 # Continue
wait_until 1800 sent_with /terminaluser/resetPhoneNum "phoneNum=7700900123" \
  || fail "the new number was not sent"
settle
shot 07-done
bottom_button 322 # Complete: closes
settle
open_details
shot 08-details-changed
click_in_window "W / 2 + 139" "H / 2 - 247" # the close button

step "A new password signs Ada out"
open_details
panel 305 24 # Edit
settle
panel 175 276 # Change Password
settle
xdotool type --delay 20 "$old_password"
xdotool key Return
xdotool type --delay 20 "$new_password"
xdotool key Return
xdotool type --delay 20 "$new_password"
shot 09-password
xdotool key Return
wait_until 1800 sent_with /terminaluser/resetPassword "newPassword=$new_password" \
  || fail "the new password was not sent"
settle
shot 10-password-changed
click_in_window "W / 2" "H / 2 + 78" # the message's OK
# Signed out: the title bar shows the plain account icon again, white where
# her picture was.
wait_until 1800 colour_is "W - 28" 63 FFFFFF || fail "the new password did not sign Ada out"

step "The new password signs her in again, with all her changes"
signed_in=$(signed_in_count)
sign_in "$new_password"
wait_until 1800 signed_in_again "$signed_in" || fail "the new password did not sign in"
# The account as the service now keeps it, which the details show.
wait_for_vorn_output "Login success with userName: $new_name" || fail "the new name did not come with the sign-in"
said "Login success with userCountryAreaCode: 44" || fail "the new calling code did not come with the sign-in"
said "Login success with userMobileNumber: 7700900123" || fail "the new number did not come with the sign-in"
settle
open_details
shot 11-signed-in-again

for secret in "$old_password" "$new_password"; do
  never_said "$secret" || fail "a password reached the log"
done
never_said_number "$code" || fail "the SMS code reached the log"

step "Done"
