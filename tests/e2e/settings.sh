#!/usr/bin/env bash
# The settings screens of the real game on a 1024 by 768 desktop: the hub leads to each page
# and back, and back to the main menu; every choice lights up while the mouse is over it,
# except those that cannot be chosen here (the game pad with no pad plugged in, the window
# sizes the desktop cannot hold). On the controls page drag-to-move and auto-centre are
# stored as they change and the sensitivity only once the page is left; on the video page
# a size too large is refused with a message (its end clear of the smoothing caption, whose
# "requires restart" it overlaps) that goes after a second.
source "$(dirname "$0")/lib/common.sh"
e2e_init settings
start_xvfb 1024x768x24
start_game

# lights PAGE CHOICE...: each CHOICE is "name x,y rect" (the point to hover, then x y w h
# of a rectangle holding its picture and no other's), or "name x,y rect never" for one that
# must stay unlit. Each one in
# turn is hovered and must be the only one lit.
lights() {
    local page=$1
    shift
    local choices=("$@") i j name point lit
    for i in "${!choices[@]}"; do
        # shellcheck disable=SC2086
        set -- ${choices[$i]}
        name=$1
        point=$2
        # shellcheck disable=SC2086
        xdotool mousemove --window "$WINDOW" ${point/,/ }
        only_this_lit() {
            shot "$page-$name"
            for j in "${!choices[@]}"; do
                # shellcheck disable=SC2086
                set -- ${choices[$j]}
                lit=$(count "$page-$name" "$3" "$4" "$5" "$6" "$LIT")
                if [ "$j" -eq "$i" ] && [ "${7:-}" != never ]; then
                    [ "$lit" -gt 150 ] || return 1
                else
                    [ "$lit" -eq 0 ] || return 1
                fi
            done
        }
        wait_until 10 only_this_lit || { keep "$page-$name"; fail "$page: $name is not lit alone"; }
        keep "$page-$name"
    done
    xdotool mousemove --window "$WINDOW" 2 2
}

BACK="back 300,565 174 540 256 64"

wait_screen 2
wait_main_menu

# --- the hub ----------------------------------------------------------------------------------
go_to 7 285 309
# The hub's captions overlap; their lettering lies within their hot areas.
lights hub "display 300,165 180 140 240 50" "audio 300,260 180 235 240 50" \
    "controls 300,345 180 320 240 50" "$BACK"

# --- audio ------------------------------------------------------------------------------------
go_to 23 300 260
lights audio "musicbox 400,155 350 130 128 64" "soundbox 400,320 350 290 128 64" \
    "musicminus 100,225 75 215 64 32" "musicplus 495,225 470 200 64 64" \
    "soundminus 100,390 75 370 64 32" "soundplus 495,390 470 360 64 64" "$BACK"
go_to 7 300 565

# --- controls ---------------------------------------------------------------------------------
go_to 21 300 345
lights controls "minus 100,190 75 175 64 32" "plus 495,180 470 158 64 64" \
    "drag 400,255 350 230 128 64" "auto 400,315 350 290 128 64" \
    "gamepad 400,375 350 350 128 64 never" "$BACK"
shot controls
keep controls
[ "$(count controls 200 434 200 20 "$TEXT_DARK")" -gt 20 ] || fail "no \"No Controllers Found\""
# crossed SHOT Y: the check box at that height shows its red cross (dimmed while idle).
crossed() {
    [ "$(count "$1" 370 "$2" 60 50 "140:255 0:100 0:100")" -gt 100 ]
}
crossed controls 237 && crossed controls 297 || fail "drag-to-move and auto-centre do not start on"
choose_at 400 315
wait_until 10 setting_is global_centre 0.0 || fail "auto-centre off was not stored"
choose_at 400 255
wait_until 10 setting_is global_dragmove 0.0 || fail "drag-to-move off was not stored"
# With drag-to-move off, auto-centre cannot be chosen.
choose_at 400 315
sleep 0.5
setting_is global_centre 0.0 || fail "auto-centre was chosen with drag-to-move off"
xdotool mousemove --window "$WINDOW" 2 2
sleep 0.3
shot toggled
keep toggled
! crossed toggled 237 && ! crossed toggled 297 || fail "the boxes do not show both options off"
choose_at 400 255
wait_until 10 setting_is global_dragmove 1.0 || fail "drag-to-move on was not stored"

# The sensitivity: the button held on plus for 1.5 s fills the bar, and nothing is stored
# until the page is left.
sense_fill() {
    count "$1" 150 170 300 27 "$GREEN"
}
shot before
xdotool mousemove --window "$WINDOW" 495 180
sleep 0.3
xdotool mousedown 1
sleep 1.5
xdotool mouseup 1
xdotool mousemove --window "$WINDOW" 2 2
sleep 0.3
shot sense
keep sense
[ "$(sense_fill sense)" -gt $(($(sense_fill before) + 1500)) ] ||
    fail "holding plus did not fill the bar ($(sense_fill before) to $(sense_fill sense))"
[ -z "$(setting global_sense)" ] || fail "the sensitivity was stored before the page was left"
go_to 7 300 565
sense=$(setting global_sense)
awk -v s="$sense" 'BEGIN { exit !(s > 0.7 && s <= 1) }' ||
    fail "leaving stored the sensitivity $sense, not about 0.8"
go_to 21 300 345
shot again
keep again
crossed again 237 && ! crossed again 297 || fail "the page does not show what was stored"
go_to 7 300 565

# --- video ------------------------------------------------------------------------------------
go_to 22 300 165
lights video "600 400,155 350 130 128 64" "700 400,215 350 190 128 64" \
    "800 400,275 350 250 128 64 never" "1000 400,340 350 310 128 64 never" \
    "fullscreen 400,400 350 370 128 64" "smoothing 400,480 350 450 128 64" "$BACK"
choose_at 400 340
xdotool mousemove --window "$WINDOW" 2 2
refused() {
    shot refused
    [ "$(count refused 335 505 65 18 "$TEXT_DARK")" -gt 20 ]
}
wait_until 10 refused || { keep refused; fail "no message for a size too large"; }
keep refused
xdotool getwindowgeometry "$WINDOW" | grep -q "Geometry: 600x600" || fail "the window changed size"
[ -z "$(setting global_screensize)" ] || fail "a refused size was stored"
sleep 1.5
shot later
[ "$(count later 335 505 65 18 "$TEXT_DARK")" -eq 0 ] || fail "the message stays after a second"

# --- back to the hub, the menu, and quit -------------------------------------------------
go_to 7 300 565
go_to 2 300 565
choose_at 300 540
expect_exit 0
echo "settings: passed"
