#!/usr/bin/env bash
# The real game under an X server: the log and its system report, the boot screens (the
# empty screen, the loading screen's growing bar, the splash, the main menu), F7 and F9
# stored in the settings file, the sky filling a wide full screen, and a closed window
# ending the game with exit code 0.
source "$(dirname "$0")/lib/common.sh"
e2e_init boot
# Twice as wide as high: the full screen shows whether the sky reaches its sides.
start_xvfb 1280x640x24
start_game

# --- the log ---------------------------------------------------------------------------
wait_until "$E2E_TIMEOUT" log_has "Development Mode: " || fail "no development mode line"
head -n 1 "$LOG" | grep -qx "Starting Marbolix" || fail "the log does not begin with the start"
rule=$(printf -- '-%.0s' $(seq 74))
report=$(awk -v rule="$rule" '$0 == rule { n++; print "RULE"; next } n == 1 { print }' "$LOG")
expected_labels="RULE
GL_VENDOR: 
GL_VERSION: 
GL_RENDERER: 
Display Mode: 
Driver Adapter: 
Driver Version: 
SDL Version: 
Operating System: 
Operating System Version: 
Architecture: 
C++ Vendor: 
C++ Version: 
RULE"
labels=$(echo "$report" | sed -E 's/^(RULE|[^:]*: ).*/\1/')
[ "$labels" = "$expected_labels" ] || fail "the system report is not framed as expected: $report"
awk -v rule="$rule" 'seen == 2 { print; exit } $0 == rule { seen++ }' "$LOG" |
    grep -qx "Development Mode: false" || fail "development mode is not reported off"
grep -q '^Display Mode: 600 x 600 x 24 @' "$LOG" || fail "the display mode is not the window's"

# --- the boot screens, pictured as fast as they come ----------------------------------
# The empty screen lasts a fraction of a second and the loading screen about a second, so
# every picture is taken first and looked at once the boot is over.
wait_screen 100
got_empty=""
for i in $(seq 1 50); do
    shot empty
    # Still no loading screen after the picture was taken: it shows the empty screen (or
    # the white fade out of it).
    if ! screen_entered 101; then
        got_empty=yes
        break
    fi
done
wait_screen 101
loading=0
while ! screen_entered 10 && [ "$loading" -lt 400 ]; do
    loading=$((loading + 1))
    shot "loading-$loading"
done
wait_screen 10
splash=0
while ! screen_entered 2 && [ "$splash" -lt 200 ]; do
    splash=$((splash + 1))
    shot "splash-$splash"
    sleep 0.1
done

# --- the empty screen: white all over --------------------------------------------------
[ -n "$got_empty" ] || fail "no picture of the empty screen"
keep empty
[ "$(count empty 0 0 600 600 "$WHITE" not)" -eq 0 ] || fail "the empty screen is not all white"

# --- the loading screen: the orange bar grows -----------------------------------------
widths=()
texts=0
for i in $(seq 1 "$loading"); do
    # The bar's black frame is black only while no fade lies over the screen.
    [ "$(count "loading-$i" 99 290 1 1 "$BLACK")" -eq 1 ] || continue
    width=$(count "loading-$i" 102 290 396 1 "$ORANGE")
    widths+=("$width")
    [ "$(count "loading-$i" 250 254 100 16 "$DARK")" -gt 20 ] && texts=$((texts + 1))
    # One picture of a partly filled bar to look at.
    if [ "$width" -gt 100 ] && [ "$width" -lt 300 ] && [ -z "${kept_loading:-}" ]; then
        keep "loading-$i" loading
        kept_loading=yes
    fi
done
echo "bar widths seen: ${widths[*]:-none}"
[ "${#widths[@]}" -ge 2 ] || fail "too few pictures of the loading screen (${#widths[@]})"
[ "$texts" -eq "${#widths[@]}" ] || fail "\"Loading...\" is not on every loading picture"
distinct=$(printf '%s\n' "${widths[@]}" | sort -un | wc -l)
[ "$distinct" -ge 2 ] || fail "the bar did not grow: ${widths[*]}"
previous=0
for w in "${widths[@]}"; do
    [ "$w" -ge "$previous" ] || fail "the bar shrank: ${widths[*]}"
    [ "$w" -le 396 ] || fail "the bar overflows: ${widths[*]}"
    previous=$w
done
log_has "Loading: res/sounds/ballpop.ogg" || fail "the deferred sounds were not loaded"

# --- the splash: white, then the logo revealed from the top ----------------------------
logo_shown() {
    # The picture spans (190, 140) to (432, 437); the covers part at y 358.
    [ "$(count "$1" 190 140 242 218 "$WHITE" not)" -gt 10000 ] &&
        [ "$(count "$1" 190 358 242 79 "$WHITE" not)" -gt 1000 ] &&
        [ "$(count "$1" 0 0 190 600 "$WHITE" not)" -eq 0 ]
}
[ "$splash" -ge 2 ] || fail "too few pictures of the splash ($splash)"
[ "$(count splash-1 0 0 600 600 "$WHITE" not)" -lt 1000 ] ||
    fail "the splash did not begin white"
shown=""
for i in $(seq 1 "$splash"); do
    if logo_shown "splash-$i"; then
        shown="splash-$i"
        break
    fi
done
[ -n "$shown" ] || fail "the splash never showed the whole logo ($splash pictures)"
keep "$shown" splash

# --- the main menu: its logo, four choices and version ---------------------------------
wait_screen 2
wait_main_menu
keep menu

# Nothing more reaches standard output or standard error once the boot has begun.
[ ! -s "$E2E_DIR/stdout" ] || fail "standard output was written to"
grep -q "Map Store Initialised" "$E2E_DIR/stderr" || fail "the start-up lines are not on stderr"
! grep -q "Loading: res/" "$E2E_DIR/stderr" || fail "standard error was not silenced"

# --- F7: the frame cap, stored at once --------------------------------------------------
xdotool mousemove --window "$WINDOW" 300 100
xdotool windowfocus "$WINDOW"
press F7
wait_until "$E2E_TIMEOUT" setting_is global_framecap 0.0 || fail "F7 did not store framecap 0"
press F7
wait_until "$E2E_TIMEOUT" setting_is global_framecap 1.0 || fail "F7 did not store framecap 1"

# --- F8: the frame-rate and memory figures near the bottom-left corner -----------------
[ "$(count menu 3 540 60 48 "$DARK")" -eq 0 ] || fail "the overlay shows before F8"
press F8
overlay_shown() {
    shot overlay
    [ "$(count overlay 3 540 60 48 "$DARK")" -gt 10 ]
}
wait_until "$E2E_TIMEOUT" overlay_shown || fail "F8 did not show the overlay"
keep overlay

# --- F9: full screen, stored, with the sky over the whole of a wide screen --------------
press F9
wait_until "$E2E_TIMEOUT" setting_is global_fullscreen 1.0 || fail "F9 did not store fullscreen 1"
full_screen() {
    xdotool getwindowgeometry "$WINDOW" | grep -q "Geometry: 1280x640"
}
wait_until "$E2E_TIMEOUT" full_screen || fail "the window did not fill the screen"
sky_everywhere() {
    shot_root full
    local corner
    for corner in "0 0" "1270 0" "0 630" "1270 630" "0 315" "1270 315"; do
        # shellcheck disable=SC2086
        [ "$(count full $corner 10 10 "$SKY")" -eq 100 ] || return 1
    done
}
sleep 1
wait_until "$E2E_TIMEOUT" sky_everywhere || { keep full; fail "the sky leaves the screen's edges"; }
keep full
press F9
wait_until "$E2E_TIMEOUT" setting_is global_fullscreen 0.0 || fail "F9 did not store fullscreen 0"
windowed() {
    xdotool getwindowgeometry "$WINDOW" | grep -q "Geometry: 600x600"
}
wait_until "$E2E_TIMEOUT" windowed || fail "the window did not come back to 600 by 600"

# --- closing the window ends the game normally -----------------------------------------
close_window
expect_exit 0
echo "boot: passed"
