#!/usr/bin/env bash
# The main menu of the real game: the logo, the four choices, each lit while the mouse is
# over it and only then, and the version "1.9" at the bottom right; Quit ends the game with
# exit code 0 after its half-second pause. In a second run the keys alone choose Play Game,
# which leads to level select.
source "$(dirname "$0")/lib/common.sh"
e2e_init menu
start_xvfb 1024x768x24

NAMES=(playgame settings besttimes quit)
# The middle of each choice's hot area, in window pixels.
POINTS=("295 232" "285 309" "285 463" "300 540")

# lit_alone SHOT INDEX: that caption lit, the three others not.
lit_alone() {
    local i rect lit
    for i in 0 1 2 3; do
        rect=${MENU_CAPTIONS[$i]}
        # shellcheck disable=SC2086
        lit=$(count "$1" $rect "$LIT")
        if [ "$i" -eq "$2" ]; then
            [ "$lit" -gt 300 ] || return 1
        else
            [ "$lit" -eq 0 ] || return 1
        fi
    done
}

none_lit() {
    lit_alone "$1" -1
}

start_game
wait_screen 2
xdotool mousemove --window "$WINDOW" 5 5
menu_idle() {
    shot idle
    main_menu_shown idle && none_lit idle
}
wait_until "$E2E_TIMEOUT" menu_idle || { keep idle; fail "the main menu never showed unlit"; }
keep idle

# --- the version: a short text ending at x 590, its baseline at y 590 ------------------
# "1.9" is 20 units wide in the small font; with its outline and shadow its pixels span
# about x 568 to 596. Nothing of it lies further left or touches the right edge.
[ "$(count idle 564 572 33 24 "$TEXT_DARK")" -gt 30 ] || fail "no version text at the bottom right"
[ "$(count idle 480 560 82 40 "$TEXT_DARK")" -eq 0 ] || fail "the version text is longer than 1.9"
[ "$(count idle 597 560 3 40 "$TEXT_DARK")" -eq 0 ] || fail "the version text ends beyond x 590"
[ "$(count idle 556 540 44 28 "$TEXT_DARK")" -eq 0 ] || fail "the version text stands too high"

# --- each choice lights up while the mouse is over it ---------------------------------
for i in 0 1 2 3; do
    # shellcheck disable=SC2086
    xdotool mousemove --window "$WINDOW" ${POINTS[$i]}
    hovered() {
        shot "hover-$i"
        lit_alone "hover-$i" "$i"
    }
    wait_until 10 hovered || { keep "hover-$i"; fail "${NAMES[$i]} is not lit alone under the mouse"; }
    keep "hover-$i" "hover-${NAMES[$i]}"
done
xdotool mousemove --window "$WINDOW" 300 380
unlit() {
    shot between
    none_lit between
}
wait_until 10 unlit || { keep between; fail "a choice stays lit with the mouse between them"; }

# --- Quit, after its pause, ends the game normally --------------------------------------
xdotool mousemove --window "$WINDOW" 300 540
sleep 0.3
clicked=$(date +%s%N)
xdotool click 1
expect_exit 0
paused=$((($(date +%s%N) - clicked) / 1000000))
[ "$paused" -ge 500 ] || fail "Quit ended the game after $paused ms, before its 500 ms pause"
echo "Quit ended the game after $paused ms"

# --- the keys alone: down selects Play Game, Return chooses it ---------------------------
start_game
wait_screen 2
xdotool mousemove --window "$WINDOW" 5 5
wait_until "$E2E_TIMEOUT" menu_idle || { keep idle; fail "the main menu never showed again"; }
xdotool windowfocus "$WINDOW"
press Return
sleep 0.5
! screen_entered 8 || fail "Return chose something before any choice was selected"
press Down
key_selected() {
    shot keys
    lit_alone keys 0
}
wait_until 10 key_selected || { keep keys; fail "the down key did not light Play Game"; }
keep keys
press Return
wait_screen 8
# Past the fade into it; what level select shows is its own test's business.
sleep 1
shot level
keep level
close_window
expect_exit 0
echo "menu: passed"
