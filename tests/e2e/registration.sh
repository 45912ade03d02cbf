#!/usr/bin/env bash
# A registration as a user makes it: from the user menu through the sign-in
# choice to the three registration steps, with the code that the stand-in web
# service "mails", without a phone number, to the created account and the
# automatic sign-in that follows.
#   registration.sh BUILD_DIR GALLERY_DIR
source "$(dirname "$0")/e2e.sh"

readonly email=lena@example.org
readonly password=lena2go4it

mailed_code() {
  sent_code "$email" register_email
}

code_mailed() {
  [ -n "$(mailed_code)" ]
}

received_once() {
  [ "$(requests_received "$1")" -ge 1 ]
}

# The account pop-ups are 350 wide and centred in the window, the choice 350
# high, the registration steps 400; their points are given from the window's
# centre. Whether one shows is told by the colour of a point of theirs: the
# accent colour of their buttons and avatars, or their own background.
readonly background=F2F3F4

colour_is_not() {
  ! colour_is "$@"
}

# Blue, as Vorn's icon is between the arms of its "V" at the account
# picture's top (the picture comes back in fewer colours than it was sent
# in); the picture of nobody signed in is light grey there.
picture_blue() {
  local colour
  colour=$(colour_in_window "W - 42" 48)
  [ -n "$colour" ] && ((16#${colour:0:2} < 0x60 && 16#${colour:4:2} > 0xB0))
}

wait_for_colour() {
  wait_until 1800 colour_is "$1" "$2" "$3" || fail "$4"
}

# The choice's registration link, 30 above its content's bottom: 160 x 19, whose
# background turns grey while the pointer is on its text.
link_hovered() {
  point_in_window "W / 2" "H / 2 + 123"
  colour_is "W / 2 - 75" "H / 2 + 123" DDDDDD
}

# Typing goes to the window under the pointer (there is no window manager).
type_into_window() {
  point_in_window "W / 2" "H / 2 - 150"
  xdotool type --delay 40 "$1"
}

start_system

step "The main window after the first start, the application offer cancelled"
first_start
cancel_app_offer

step "The user menu's sign-in row opens the sign-in choice"
# The account picture: 36 x 36, 24 from the window's right and 45 from its top.
click_in_window "W - 42" 63
# The menu's first row, under the picture.
wait_for_colour "W - 240" 100 FFFFFF "the account picture opened no menu"
click_in_window "W - 170" 117
wait_until 1800 link_hovered || fail "the sign-in row opened no choice"
shot 01-choice

step "Step 1: user name and e-mail address; the service finds the address free and mails a code"
click_in_window "W / 2" "H / 2 + 123"
wait_for_colour "W / 2 - 100" "H / 2 + 123" "$accent" "the registration link opened no registration"
click_in_window "W / 2 + 8" "H / 2 - 4"
type_into_window lena
click_in_window "W / 2 + 8" "H / 2 + 59"
type_into_window "$email"
shot 02-account
xdotool key Return
wait_until 1800 code_mailed || fail "no code was mailed to the free address"

step "Step 2: the mailed code, then Skip for no phone number"
# The avatar of step 2 shows the name's letter on the accent colour.
wait_for_colour "W / 2 - 30" "H / 2 - 118" "$accent" "step 2 did not open"
shot 03-email-code
type_into_window "$(mailed_code)"
xdotool key Return
# Page 2: Continue and Skip side by side, with a gap in the middle.
wait_for_colour "W / 2" "H / 2 + 124" "$background" "the mailed code did not pass"
shot 04-phone
click_in_window "W / 2 + 68" "H / 2 + 124"

step "Step 3: the password twice; the account is created and signed in"
wait_for_colour "W / 2 - 100" "H / 2 + 144" "$accent" "Skip did not open step 3"
type_into_window "$password"
xdotool key Return
type_into_window "$password"
shot 05-password
xdotool key Return
wait_until 1800 received_once /terminaluser/add || fail "the account was not created"
wait_until 1800 received_once /terminaluser/logon || fail "no sign-in followed the creation"
# The success page's Complete button is 30 higher than Continue.
wait_for_colour "W / 2 - 100" "H / 2 + 114" "$accent" "no success page"
shot 06-created
[ "$(requests_received /terminaluser/add)" = 1 ] || fail "the account was asked for more than once"
never_said "$password" || fail "the password reached the log"

step "Complete closes the registration; the main window is signed in"
click_in_window "W / 2" "H / 2 + 114"
wait_until 1800 colour_is_not "W / 2 - 100" "H / 2 + 114" "$accent" || fail "Complete did not close the registration"
wait_for_vorn_output "Request user Login from server successed." || fail "the automatic sign-in did not pass"
# The account picture shows the account's: the program's "icon.png", Vorn's
# blue icon, which the registration sent for want of a chosen picture.
wait_until 1800 picture_blue || fail "the main window was not signed in"
click_in_window "W - 42" 63
wait_for_colour "W - 240" 100 FFFFFF "the account picture opened no menu"
shot 07-signed-in

step "Done"
