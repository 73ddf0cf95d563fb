#!/usr/bin/env bash
# Level select in the real game, from a fresh settings file. Play Game leads to it with
# only the first level open; the mouse chooses that level, the board leans while a cursor
# key is held, and the pause menu's quit leads back. In a second run the keys alone choose
# the level, holding the right cursor key finishes it, its best time is stored under
# "maps/level-0-0.svg" with the level's version, and level select then shows it complete
# with its star and the two levels below it open.
source "$(dirname "$0")/lib/common.sh"
: "${MARBOLIX_SOURCE_DIR:?the source tree, where the first level is drawn}"
e2e_init levelselect
start_xvfb 1024x768x24

# The kinds of pixel a cell box shows: open (white), locked (red over the sky), complete
# (green), selected (yellow); and the star badge's gold.
OPEN="215:255 215:255 215:255"
LOCKED="110:210 20:100 40:140"
COMPLETE="0:100 170:255 0:100"
SELECTED="215:255 215:255 0:150"
# The info bar's green band (over the sky or the ball slots).
BAND="0:120 140:255 40:190"
# The cubits on the board.
CUBIT="200:255 170:255 0:90"

# cell_is SHOT X Y KIND: the middle of the cell at place X of row Y shows that kind (a
# star badge covers a part of it).
cell_is() {
    local w cx cy
    w=$(($3 < 9 ? $3 + 1 : ($3 == 9 ? 8 : 7)))
    cx=$((64 * $2 + 332 - 32 * w))
    cy=$((32 * $3 + 102))
    [ "$(count "$1" $((cx - 20)) $((cy - 20)) 40 40 "$4")" -gt 600 ]
}

info_bar_shown() {
    [ "$(count "$1" 0 465 600 60 "$BAND")" -gt 15000 ]
}

# Where the pointer rests off every cell, slot and button.
rest() {
    xdotool mousemove --window "$WINDOW" 590 300
}

board_shot() {
    sleep 0.4
    shot "$1"
    keep "$1"
}

# entered_more CODE COUNT: screen CODE has been entered more than COUNT times.
entered_more() {
    [ "$(screen_entries "$1")" -gt "$2" ]
}

# === run 1: the mouse =====================================================================
start_game
wait_screen 2
wait_main_menu
go_to 8 295 232
rest
sleep 0.3
fresh_grid() {
    shot fresh
    level_select_shown fresh
}
wait_until 10 fresh_grid || { keep fresh; fail "level select did not show its grid"; }
keep fresh
cell_is fresh 0 0 "$OPEN" || fail "the first level is not open on a fresh start"
for place in "0 1" "1 1" "3 5" "6 10"; do
    # shellcheck disable=SC2086
    cell_is fresh $place "$LOCKED" || fail "level $place is not locked on a fresh start"
done
! info_bar_shown fresh || fail "the info bar shows with nothing selected"

xdotool mousemove --window "$WINDOW" 300 102
hovered() {
    shot hover
    info_bar_shown hover && cell_is hover 0 0 "$SELECTED"
}
wait_until 10 hovered || { keep hover; fail "hovering the first level did not select it"; }
keep hover

go_to 1 300 102
board_shot banner
# The start banner goes at a click; the board settles, then takes the keys.
xdotool mousemove --window "$WINDOW" 300 450
xdotool click 1
sleep 1
shot level
keep level
cubits_level=$(count level 0 200 600 200 "$CUBIT")
[ "$cubits_level" -gt 20 ] || fail "no cubits on the board ($cubits_level)"
# Under the lean the ball rolls right and takes the first cubit; the key is let go then,
# well before the exit.
took_cubit() {
    shot leaning
    [ "$(count leaning 0 200 600 200 "$CUBIT")" -lt $((cubits_level * 3 / 4)) ]
}
xdotool windowfocus "$WINDOW"
xdotool keydown Right
if ! wait_until 5 took_cubit; then
    xdotool keyup Right
    keep leaning
    fail "holding Right did not roll the ball into the cubits"
fi
xdotool keyup Right
press Escape
board_shot paused
keep leaning
echo "cubit pixels on the level board $cubits_level, then $(count leaning 0 200 600 200 "$CUBIT")"
convert "$E2E_DIR/level.xwd" "$E2E_DIR/level.png"
convert "$E2E_DIR/leaning.xwd" "$E2E_DIR/leaning.png"
changed=$(compare -metric AE "$E2E_DIR/level.png" "$E2E_DIR/leaning.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 1500 ] 2>/dev/null || fail "the board did not lean ($changed pixels changed)"
[ "$(count paused 200 290 240 150 "$CAPTION")" -gt 1500 ] || fail "Escape did not pause"

# The pause menu's quit goes back to level select, where nothing has changed.
go_to 8 325 420
rest
sleep 0.3
back_again() {
    shot back
    level_select_shown back
}
wait_until 10 back_again || { keep back; fail "quit did not lead back to level select"; }
keep back
cell_is back 0 0 "$OPEN" || fail "an unfinished level shows as more than open"
cell_is back 0 1 "$LOCKED" || fail "an unfinished level opened the next"
close_window
expect_exit 0

# === run 2: the keys, and the first level finished ========================================
rm -rf "$SETTINGS"
start_game
wait_screen 2
xdotool mousemove --window "$WINDOW" 5 5
wait_main_menu
xdotool windowfocus "$WINDOW"
press Down
press Return
wait_screen 8
sleep 0.8
# The first press of a direction selects the first level, the confirm key chooses it.
press Down
keys_selected() {
    shot keys
    info_bar_shown keys && cell_is keys 0 0 "$SELECTED"
}
wait_until 10 keys_selected || { keep keys; fail "the down key did not select the first level"; }
keep keys
entries=$(screen_entries 1)
press Return
wait_until 10 entered_more 1 "$entries" || fail "Return did not start the level"
sleep 0.8
press Return
sleep 0.8

best() {
    setting maps/level-0-0.svg/best
}
finished() {
    [ -n "$(best)" ] && [ "$(best)" != "0" ]
}
held=$(date +%s%N)
xdotool keydown Right
wait_until 20 finished || { xdotool keyup Right; fail "holding Right did not finish the level"; }
xdotool keyup Right
echo "the first level took $((($(date +%s%N) - held) / 1000000)) ms of holding Right," \
    "best time $(best) ms"
board_shot complete
# The level's version and target as its drawing gives them.
drawing="$MARBOLIX_SOURCE_DIR/data/maps/level-0-0.svg"
version=$(grep -o 'version: *[0-9]*' "$drawing" | head -n 1 | grep -o '[0-9]*$')
target_ms=$(grep -o 'target: *[0-9.]*' "$drawing" | head -n 1 | grep -o '[0-9.]*$' |
    awk '{ printf "%d", $1 * 1000 }')
[ "$(setting maps/level-0-0.svg/version)" = "$version" ] ||
    fail "the level's version $version was not stored with its time"
on_target=""
[ "$(best)" -le "$target_ms" ] && on_target=yes

# Away from the result's restart option, the confirm key leads back to level select.
xdotool mousemove --window "$WINDOW" 10 10
entries=$(screen_entries 8)
press Return
wait_until 10 entered_more 8 "$entries" || fail "the result did not lead back"
sleep 0.8
# The keys' selection stays on the first level; the mouse takes it away.
xdotool mousemove --window "$WINDOW" 268 134
sleep 0.3
rest
done_grid() {
    shot finished
    level_select_shown finished && ! info_bar_shown finished
}
wait_until 10 done_grid || { keep finished; fail "level select did not come back unselected"; }
keep finished
cell_is finished 0 0 "$COMPLETE" || fail "the finished level is not shown complete"
if [ -n "$on_target" ]; then
    [ "$(count finished 286 92 28 28 "$CUBIT")" -gt 100 ] || fail "the level on target has no star"
fi
cell_is finished 0 1 "$OPEN" || fail "the level below left is not open"
cell_is finished 1 1 "$OPEN" || fail "the level below right is not open"
cell_is finished 1 2 "$LOCKED" || fail "a level two rows down is open"
close_window
expect_exit 0
echo "levelselect: passed"
