#!/usr/bin/env bash
# Progress that cannot be saved: with a plain file where the settings folder should be,
# the real game says so in a box titled "Warning" over its window; Return dismisses it,
# the game reaches its main menu, goes on and ends normally, and the file is left as it
# was. Started again with a home that can be written, it shows no such box.
source "$(dirname "$0")/lib/common.sh"
e2e_init unsaved
start_xvfb 800x600x24

# The box names itself in UTF-8 only, which xdotool's search does not read.
find_warning() {
    BOX=$(xwininfo -name Warning 2>/dev/null | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$BOX" ]
}
no_warning() {
    ! xwininfo -name Warning >/dev/null 2>&1
}

# --- a file in place of the settings folder ---------------------------------------------
printf 'not a folder\n' >"$SETTINGS"
start_game
wait_until "$E2E_TIMEOUT" find_warning || fail "no warning came"
sleep 0.5
shot_root warning
keep warning
grep -q "Error creating log file" "$E2E_DIR/stdout" || fail "the log file was made somehow"
xdotool windowfocus --sync "$BOX" 2>/dev/null || true
xdotool key Return
wait_until "$E2E_TIMEOUT" no_warning || fail "Return did not dismiss the warning"
wait_main_menu
keep menu
# The game goes on: F7 is taken (its save fails as quietly as the player now expects).
xdotool mousemove --window "$WINDOW" 300 100
press F7
sleep 1
no_warning || fail "a second warning came"
game_running || fail "the game ended after the warning"
close_window
expect_exit 0
[ "$(cat "$SETTINGS")" = "not a folder" ] || fail "the file in the folder's place was changed"

# --- a home that can be written: no warning ---------------------------------------------
rm "$SETTINGS"
start_game
wait_main_menu
press F7
wait_until "$E2E_TIMEOUT" setting_is global_framecap 0.0 || fail "F7 was not stored"
sleep 0.5
no_warning || fail "a warning came with a home that can be written"
close_window
expect_exit 0
echo "unsaved: passed"
