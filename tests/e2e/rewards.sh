#!/usr/bin/env bash
# Level select's rewards in the game, heard through OpenAL Soft's wave writer. A settings
# file holds 20 stars and no reward given yet: on entering level select the two banners
# they earn (the Gooey Eye Ball at 15 stars, the first bonus level at 20) slide across one
# at a time and no input is taken meanwhile; then the bonus cell beside the top shows, the
# unlocked ball turns in the chooser and can be chosen, and is the ball then played; a
# locked ball gives the dud sound and stays unchosen.
source "$(dirname "$0")/lib/common.sh"
: "${MARBOLIX_SOURCE_DIR:?the source tree, where the levels are drawn}"
e2e_init rewards
record_sound
start_xvfb 1024x768x24

# --- the settings fixture: a star on each of the first 20 levels, music off ------------
put() {
    "$MARBOLIX_PROBE" put "$SETTINGS" "$@" || fail "could not store $1"
}
# A best time counts only under the level's own version, that of the drawing.
version_of() {
    local drawing="$MARBOLIX_SOURCE_DIR/data/maps/level-$1-$2.svg" found=""
    [ -f "$drawing" ] && found=$(grep -o 'version: *[0-9]*' "$drawing" | head -n 1 | grep -o '[0-9]*$')
    echo "${found:-1}"
}
stars=0
for y in 0 1 2 3 4 5; do
    for x in $(seq 0 "$y"); do
        [ "$stars" -lt 20 ] || break
        put "maps/level-$x-$y.svg/version" int "$(version_of "$x" "$y")"
        # Within any level's target.
        put "maps/level-$x-$y.svg/best" long 1000
        stars=$((stars + 1))
    done
done
put global_musicon float 0
[ "$(setting global_lastStarCount)" = "" ] || fail "the fixture holds a reward memory"

now_ms() {
    date +%s%3N
}
# The panel of a banner at rest covers 105 to 509 across and 175 to 369 down.
PANEL="150:255 150:255 0:140"
panel_at() {
    [ "$(count "$1" "$2" 180 30 180 "$PANEL")" -gt 3000 ]
}
BAND="0:120 140:255 40:190"
info_bar_shown() {
    [ "$(count "$1" 0 465 600 60 "$BAND")" -gt 15000 ]
}
LOCKED="110:210 20:100 40:140"

start_game
wait_screen 2
wait_main_menu
choose_at 295 232
wait_screen 8
# When level select became current, by the game's own clock of the wall (microseconds).
entered=$(($(awk '$1 == "screen" && $2 == 8 { print $3; exit }' "$EVENTS") / 1000))
# The pointer rests on the first level the whole time: no input is taken while a banner
# waits or shows, so it selects nothing until they are over.
xdotool mousemove --window "$WINDOW" 300 102

# shot_at NAME MS: a picture that many milliseconds after level select was entered.
shot_at() {
    local wait_ms=$(($2 - ($(now_ms) - entered)))
    [ "$wait_ms" -lt 0 ] || sleep "$(awk -v m="$wait_ms" 'BEGIN { print m / 1000 }')"
    shot "$1"
    keep "$1"
}
# After the 250 ms fade in, the first banner slides in from the right over 800 ms (a
# 600-pixel display), rests for 3.5 s and slides out over 800 ms; the second follows at
# once. Part way in, its panel covers the right of the screen and not yet the left.
sliding() {
    shot sliding
    panel_at sliding 470 && ! panel_at sliding 110
}
seen_sliding=""
while [ $(($(now_ms) - entered)) -lt 1200 ]; do
    if sliding; then
        seen_sliding=yes
        break
    fi
done
keep sliding
[ -n "$seen_sliding" ] || fail "the first banner was not seen sliding in from the right"
shot_at first 2000
shot_at second 7200
panel_at first 110 && panel_at first 470 || fail "the first banner is not at rest"
panel_at second 110 && panel_at second 470 || fail "the second banner is not at rest"
! info_bar_shown first && ! info_bar_shown second || fail "input was taken under a banner"
# The bonus cell (3, 0) shows beside the top level from this entry on, locked.
[ "$(count first 472 82 40 40 "$LOCKED")" -gt 600 ] || fail "the first bonus cell is not shown"
convert "$E2E_DIR/first.xwd" "$E2E_DIR/first.png"
convert "$E2E_DIR/second.xwd" "$E2E_DIR/second.png"
differ=$(compare -metric AE "$E2E_DIR/first.png" "$E2E_DIR/second.png" null: 2>&1 || true)
[ "${differ%% *}" -gt 2000 ] 2>/dev/null || fail "the second banner is the first again ($differ)"

after_banners() {
    shot after
    ! panel_at after 110 && info_bar_shown after
}
wait_until 20 after_banners || { keep after; fail "input was not taken after the banners"; }
keep after
over_at=$(now_ms)
echo "the banners held the screen for $((over_at - entered)) ms"
[ $((over_at - entered)) -gt 9500 ] || fail "the two banners were over too soon"
[ "$(setting global_lastStarCount)" = "20.0" ] || fail "the rewards are not remembered as given"
[ "$(setting ball1)" = "1" ] || fail "the Gooey Eye Ball was not unlocked"

# --- the ball chooser ----------------------------------------------------------------------
# Slot i is at 65 i + 80 across, 475 down, 50 by 50.
xdotool mousemove --window "$WINDOW" 105 500
sleep 0.6
shot chooser
keep chooser
dud_at=$(now_ms)
xdotool click 1
sleep 1
case "$(setting ball)" in "" | 3) ;; *) fail "the locked Naval Mine became the ball in use" ;; esac
xdotool mousemove --window "$WINDOW" 170 500
sleep 0.6
select_at=$(now_ms)
xdotool click 1
wait_until 10 setting_is ball 1 || fail "choosing the Gooey Eye Ball did not store it"
sleep 0.3
shot chosen
keep chosen
# The solid yellow frame of the ball in use moves from slot 3 to slot 1.
FRAME="200:255 200:255 0:100"
[ "$(count chooser 130 460 80 80 "$FRAME")" -eq 0 ] && [ "$(count chooser 260 460 80 80 "$FRAME")" -gt 400 ] ||
    fail "the standard ball's slot was not the framed one"
[ "$(count chosen 130 460 80 80 "$FRAME")" -gt 400 ] && [ "$(count chosen 260 460 80 80 "$FRAME")" -eq 0 ] ||
    fail "the chosen ball's slot is not framed"

# The eye ball is the one played: white with a green iris on the board.
go_to 1 300 102
xdotool mousemove --window "$WINDOW" 300 450
xdotool click 1
sleep 1
shot played
keep played
iris=$(count played 0 200 600 200 "0:110 110:255 60:170")
echo "green iris pixels on the board: $iris"
[ "$iris" -gt 15 ] || fail "the eye ball is not played"
press Escape
go_to 8 325 420
close_window
expect_exit 0
ended=$(now_ms)

# --- what was heard ------------------------------------------------------------------------
seconds=$("$MARBOLIX_PROBE" seconds "$WAVE") || fail "no recording"
began=$((ended - $(awk -v s="$seconds" 'BEGIN { printf "%.0f", s * 1000 }')))
# low_tone FROM_MS: the share of the low dud buzz (110 Hz) in the second after that time.
low_tone() {
    "$MARBOLIX_PROBE" tone "$WAVE" "$(awk -v t=$(($1 - began)) 'BEGIN { print t / 1000 }')" \
        "$(awk -v t=$(($1 + 1000 - began)) 'BEGIN { print t / 1000 }')" 100 125
}
dud=$(low_tone "$dud_at")
chosen=$(low_tone "$select_at")
echo "recorded ${seconds} s; low buzz after the locked ball: $dud, after the chosen ball: $chosen"
awk -v d="$dud" 'BEGIN { exit !(d > 0.3) }' || fail "no dud sound for the locked ball ($dud)"
awk -v c="$chosen" 'BEGIN { exit !(c < 0.1) }' || fail "the chosen ball sounded the dud ($chosen)"
echo "rewards: passed"
