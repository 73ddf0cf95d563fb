#!/usr/bin/env bash
# The video page of the real game on a 1280 by 1024 desktop: each square size resizes the
# real window at once and is stored; full screen fills the desktop and back, F9 shows on
# the page at once, and a size chosen in full screen leaves it; smoothing is only stored,
# and the next start makes a multisampled display (the game stores "antialias" 1 again only
# once it has made one, and the window gets another visual).
source "$(dirname "$0")/lib/common.sh"
e2e_init video
start_xvfb 1280x1024x24
start_game

# The window's width now, and where the 600 by 600 screen space starts in it (XO, YO).
side() {
    xdotool getwindowgeometry "$WINDOW" | awk '/Geometry:/ { split($2, s, "x"); print s[1] }'
}
offsets() {
    read -r XO YO < <(xdotool getwindowgeometry "$WINDOW" |
        awk '/Geometry:/ { split($2, s, "x"); print int((s[1] - 600) / 2), int((s[2] - 600) / 2) }')
}
# at X Y: a left click on that point of the screen space, centred in the window.
at() {
    offsets
    choose_at $(($1 + XO)) $(($2 + YO))
}
geometry_is() {
    xdotool getwindowgeometry "$WINDOW" | grep -q "Geometry: $1"
}
away() {
    xdotool mousemove --window "$WINDOW" 1 1
}
# box_crossed SHOT Y: the page's check box at that height of the screen space shows its
# cross, in a window of the current size.
box_crossed() {
    offsets
    [ "$(count "$1" $((370 + XO)) $(($2 + YO)) 60 50 "140:255 0:100 0:100")" -gt 100 ]
}

wait_screen 2
wait_main_menu
visual=$(xwininfo -id "$WINDOW" | awk '/Visual:/ { print $2 }')
go_to 7 285 309
go_to 22 300 165

# --- each size, at once ----------------------------------------------------------------
for size in 700 800 1000 600; do
    case $size in
        600) y=155 box=137 ;;
        700) y=215 box=197 ;;
        800) y=275 box=257 ;;
        1000) y=340 box=322 ;;
    esac
    at 400 "$y"
    wait_until 10 geometry_is "${size}x${size}" || fail "choosing $size made $(side) wide"
    wait_until 10 setting_is global_screensize "$size.0" || fail "$size was not stored"
    away
    sized() {
        shot "size-$size"
        box_crossed "size-$size" "$box"
    }
    wait_until 10 sized || { keep "size-$size"; fail "the $size box is not crossed"; }
    keep "size-$size"
done

# --- full screen, and back to the stored size ------------------------------------------------
at 400 400
wait_until 10 geometry_is 1280x1024 || fail "full screen did not fill the desktop"
wait_until 10 setting_is global_fullscreen 1.0 || fail "full screen was not stored"
away
full() {
    shot_root full
    box_crossed full 382 && box_crossed full 137
}
wait_until 10 full || { keep full; fail "full screen does not show its box and the 600 box"; }
keep full
at 400 400
wait_until 10 geometry_is 600x600 || fail "leaving full screen made $(side) wide"
wait_until 10 setting_is global_fullscreen 0.0 || fail "leaving full screen was not stored"

# --- F9 on the page: the box follows at once ---------------------------------------------
xdotool windowfocus "$WINDOW"
press F9
wait_until 10 geometry_is 1280x1024 || fail "F9 did not fill the desktop"
away
f9() {
    shot_root f9
    box_crossed f9 382
}
wait_until 10 f9 || { keep f9; fail "the full-screen box does not follow F9"; }
keep f9

# --- a size chosen in full screen leaves it --------------------------------------------------
at 400 215
wait_until 10 geometry_is 700x700 || fail "choosing 700 in full screen made $(side) wide"
wait_until 10 setting_is global_fullscreen 0.0 || fail "leaving full screen was not stored"
setting_is global_screensize 700.0 || fail "700 was not stored"
away
windowed() {
    shot windowed
    box_crossed windowed 197 && ! box_crossed windowed 382
}
wait_until 10 windowed || { keep windowed; fail "the boxes do not show 700 in a window"; }
keep windowed

# --- smoothing: stored, and only the next start makes it -------------------------------------
at 400 480
wait_until 10 setting_is global_antialias 1.0 || fail "smoothing was not stored"
sleep 0.5
geometry_is 700x700 || fail "smoothing changed the display"
[ "$(xwininfo -id "$WINDOW" | awk '/Visual:/ { print $2 }')" = "$visual" ] ||
    fail "smoothing changed the display at once"
away
smoothing() {
    shot smoothing
    box_crossed smoothing 457
}
wait_until 10 smoothing || { keep smoothing; fail "the smoothing box is not crossed"; }
keep smoothing
close_window
expect_exit 0

start_game
wait_screen 2
# The multisampled display replaces the first window the start made.
find_window || fail "no window after the start"
geometry_is 700x700 || fail "the next start did not open at the stored size"
restarted=$(xwininfo -id "$WINDOW" | awk '/Visual:/ { print $2 }')
[ "$restarted" != "$visual" ] || fail "the next start has the same visual ($visual) as without smoothing"
setting_is global_antialias 1.0 || fail "the next start could not make a multisampled display"
smoothed() {
    shot smoothed
    [ "$(count smoothed 110 110 480 90 "$DARK")" -gt 3000 ]
}
wait_until "$E2E_TIMEOUT" smoothed || { keep smoothed; fail "the menu does not show at 700"; }
keep smoothed
close_window
expect_exit 0
echo "video: passed"
