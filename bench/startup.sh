#!/usr/bin/env bash
# Start-up figures of the real game under an X server of its own: the time from exec to
# the first presented frame and to the main menu, from choosing the first level in level
# select to the play screen's first drawn frame, the resident memory at the main menu,
# and the processor time it takes there with the frame cap on and off.
#
#   bench/startup.sh [build folder]     (default build/; RUNS=3 start-ups)
#
# The game tells when it presented its first frame and when each screen became current
# through the file that MARBOLIX_EVENTS names (off unless set).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
export MARBOLIX_BINARY="$build/marbolix"
export MARBOLIX_PROBE="$build/tests/e2e_probe"
[ -x "$MARBOLIX_BINARY" ] || { echo "no game in $build (build it first)" >&2; exit 1; }
[ -x "$MARBOLIX_PROBE" ] || { echo "no e2e_probe in $build (build the tests)" >&2; exit 1; }
export MARBOLIX_TEST_TMP=${MARBOLIX_TEST_TMP:-$build/bench-tmp}
runs=${RUNS:-3}
window_seconds=${CPU_SECONDS:-5}

# shellcheck source=../tests/e2e/lib/common.sh
source "$root/tests/e2e/lib/common.sh"
e2e_init startup
start_xvfb 1024x768x24

# The time of the first line of that kind: "frame", or "screen N".
first_event() {
    if [ "$1" = frame ]; then
        awk '$1 == "frame" { print $2; exit }' "$EVENTS"
    else
        awk -v n="$2" '$1 == "screen" && $2 == n { print $3; exit }' "$EVENTS"
    fi
}

cpu_ticks() {
    # utime and stime, fields 14 and 15 after the command name in brackets.
    sed 's/^.*) //' "/proc/$GAME_PID/stat" | awk '{ print $12 + $13 }'
}

cpu_percent() {
    local before after
    before=$(cpu_ticks)
    sleep "$window_seconds"
    after=$(cpu_ticks)
    awk -v d=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$window_seconds" \
        'BEGIN { printf "%.1f", 100 * d / hz / s }'
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Play Game, then the first level chosen with a click: the milliseconds from the click to
# the play screen's first frame (the white fade out between them takes 350 of them).
choose_level() {
    xdotool mousemove --window "$WINDOW" 295 232
    sleep 0.3
    xdotool click 1
    wait_screen 8
    sleep 1
    xdotool mousemove --window "$WINDOW" 300 102
    sleep 0.3
    local clicked
    clicked=$(($(date +%s%N) / 1000))
    xdotool click 1
    wait_screen 1
    chosen+=("$((($(first_event screen 1) - clicked) / 1000))")
    echo "run $run: choosing a level to its first frame ${chosen[-1]} ms"
}

first_frames=()
menus=()
chosen=()
for run in $(seq 1 "$runs"); do
    rm -rf "$HOME/.marbolix"
    started=$(($(date +%s%N) / 1000))
    start_game
    wait_screen 2
    frame_at=$(first_event frame)
    menu_at=$(first_event screen 2)
    first_frames+=("$(((frame_at - started) / 1000))")
    menus+=("$(((menu_at - started) / 1000))")
    echo "run $run: first frame ${first_frames[-1]} ms, main menu ${menus[-1]} ms"
    if [ "$run" -lt "$runs" ]; then
        choose_level
        close_window
        expect_exit 0
    fi
done

# The last run stays at the main menu for the memory and processor figures.
sleep 1
rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$GAME_PID/status")
cpu_capped=$(cpu_percent)
xdotool mousemove --window "$WINDOW" 300 100
xdotool windowfocus "$WINDOW"
press F7
wait_until 30 setting_is global_framecap 0.0 || fail "F7 did not turn the frame cap off"
cpu_free=$(cpu_percent)
press F7
choose_level
close_window
expect_exit 0

echo
echo "exec to first presented frame: $(printf '%s\n' "${first_frames[@]}" | median) ms (median of $runs)"
echo "exec to main menu:             $(printf '%s\n' "${menus[@]}" | median) ms (median of $runs)"
echo "choosing a level to its first frame: $(printf '%s\n' "${chosen[@]}" | median) ms (median of $runs)"
echo "resident memory at the menu:   $((rss / 1024)) MiB ($rss KiB)"
echo "CPU at the menu, frame cap on:  $cpu_capped% of one core"
echo "CPU at the menu, frame cap off: $cpu_free% of one core"
