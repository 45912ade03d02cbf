#!/usr/bin/env bash
# The main window hidden into the tray by its close button and shown again by
# a click on the tray icon: while hidden Vorn gives back most of the memory
# that only a shown window needs, and shown again every page is as the user
# left it (the accessory tab, an open card, the scroll position of a page,
# a typed field), to the pixel.
#   tray_hide_show.sh BUILD_DIR GALLERY_DIR
source "$(dirname "$0")/e2e.sh"

# Its own memory, not the pages of files: those that another process maps
# too (a second Vorn, anything drawing with the same graphics driver) stay.
anonymous_kb() {
  awk '/^RssAnon/ { print $2 }' "/proc/$vorn_pid/status"
}

# Holds at most four fifths of what the shown window held.
gave_back_memory() {
  [ "$(anonymous_kb)" -le "$((shown_kb * 4 / 5))" ]
}

# The main window among Vorn's windows: the tray icon is one of them.
main_window_shown() {
  [ -n "$(vorn_windows | awk '$1 == 1100 && $2 == 700 { print; exit }')" ]
}

main_window_hidden() {
  ! main_window_shown
}

click_tray_icon() {
  local width height x y
  read -r width height x y <<<"$(tray_icon)"
  xdotool mousemove "$((x + width / 2))" "$((y + height / 2))" click 1
}

start_system
start_tray_host || fail "no notification area"

step "The PC page with its Device Info card open, scrolled down"
first_start
cancel_app_offer
wait_until 1800 power_mode_settled || fail "the power mode did not settle"
wait_until 1800 tray_icon_shown || fail "Vorn shows no tray icon"
# The cards stand 45 px in, 436 wide; Device Info first, 35 px high at 170.
click_in_window 260 170
scroll_down_in_window 260 400 2
shot 01-pc-page-before

step "The Zuno tab: its function settings, the mode key's shortcut typed in"
click_in_window 430 "H - 40"
click_in_window 260 320
# The mode key's drop-down, then its second entry, "Shortcut Key".
click_in_window 350 172
click_in_window 340 152
click_in_window 385 249
xdotool type --delay 50 "Vorn"
# A press elsewhere on the window ends the recording: no cursor blinks.
click_in_window 800 550
shot 02-zuno-page-before

step "Hidden by the close button, Vorn gives back memory"
shown_kb=$(anonymous_kb)
click_in_window "W - 25" 17
wait_until 1800 main_window_hidden || fail "the close button did not hide the window"
# Not under the sanitizer, whose allocator gives nothing back.
under_address_sanitizer || wait_until 300 gave_back_memory || fail "hidden, Vorn still holds $(anonymous_kb) kB of the $shown_kb kB of its own it held shown"

step "Shown again from the tray: the Zuno page as it was, then the PC page as it was"
click_tray_icon
wait_until 1800 main_window_shown || fail "the tray icon did not show the window again"
shot 03-zuno-page-after
same_picture 02-zuno-page-before 03-zuno-page-after || fail "the Zuno page changed while hidden"
# The PC tab: left on the bottom bar.
click_in_window 140 "H - 40"
shot 04-pc-page-after
same_picture 01-pc-page-before 04-pc-page-after || fail "the PC page changed while hidden"

step "Done"
