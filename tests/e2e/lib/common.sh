# Shared by the end-to-end scripts: an X server of the script's own, the real game run
# in a fresh home folder with the null sound driver, screenshots of its window and the
# checks made on them. Source it, then call e2e_init with the test's name.

set -euo pipefail

: "${MARBOLIX_BINARY:?path of the game executable}"
: "${MARBOLIX_PROBE:?the e2e_probe helper}"

# Everything waits by polling, with generous limits for a loaded machine.
E2E_TIMEOUT=${E2E_TIMEOUT:-60}

e2e_init() {
    E2E_NAME=$1
    local base=${MARBOLIX_TEST_TMP:-${TMPDIR:-/tmp}}
    mkdir -p "$base"
    E2E_DIR=$(mktemp -d "$base/e2e-$E2E_NAME.XXXXXX")
    E2E_ARTIFACTS="$base/artifacts"
    mkdir -p "$E2E_ARTIFACTS"
    export HOME="$E2E_DIR/home"
    mkdir -p "$HOME"
    export ALSOFT_DRIVERS=null
    # The game runs under the X server, not SDL's offscreen driver that unit tests use.
    unset SDL_VIDEODRIVER
    export SDL_AUDIODRIVER=dummy
    SETTINGS="$HOME/.marbolix"
    LOG="$SETTINGS/marbolix.log"
    XVFB_PID=""
    GAME_PID=""
    trap e2e_cleanup EXIT
}

e2e_cleanup() {
    local status=$?
    if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then
        kill "$GAME_PID" 2>/dev/null || true
        # A game held in a message box does not see the request to end.
        wait_until 5 game_ended || kill -KILL "$GAME_PID" 2>/dev/null || true
        wait "$GAME_PID" 2>/dev/null || true
    fi
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    if [ "$status" -eq 0 ]; then
        rm -rf "$E2E_DIR"
    else
        echo "e2e $E2E_NAME failed; its files are in $E2E_DIR" >&2
        [ -f "${LOG:-}" ] && { echo "--- end of the log:" >&2; tail -n 20 "$LOG" | cut -c1-200 >&2; }
    fi
    exit "$status"
}

fail() {
    echo "FAIL ($E2E_NAME): $*" >&2
    exit 1
}

# wait_until SECONDS COMMAND...: polls the command every 0.1 s until it succeeds.
wait_until() {
    local limit=$1
    shift
    local deadline=$((SECONDS + limit))
    until "$@"; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            return 1
        fi
        sleep 0.1
    done
}

# record_sound: the game's sound goes to $WAVE through OpenAL Soft's wave writer, in
# place of the null driver: 16-bit stereo at 44100 Hz, written as it plays.
record_sound() {
    WAVE="$E2E_DIR/sound.wav"
    cat >"$E2E_DIR/alsoft.conf" <<EOF
[general]
drivers = wave
frequency = 44100
channels = stereo
sample-type = int16
[wave]
file = $WAVE
EOF
    unset ALSOFT_DRIVERS
    export ALSOFT_CONF="$E2E_DIR/alsoft.conf"
}

# start_xvfb SCREEN (e.g. 1024x768x24). The server picks a free display itself; servers
# started at the same moment can still collide, so every test starts its server under
# the lock the C++ tests use.
start_xvfb() {
    local screen=$1 number="" attempt
    exec {xvfb_lock}>/tmp/.marbolix-xvfb.lock
    flock "$xvfb_lock"
    for attempt in 1 2 3 4 5; do
        : >"$E2E_DIR/displayfd"
        Xvfb -displayfd 5 -nolisten tcp -screen 0 "$screen" 5>"$E2E_DIR/displayfd" \
            >"$E2E_DIR/xvfb.log" 2>&1 &
        XVFB_PID=$!
        if wait_until 20 grep -q . "$E2E_DIR/displayfd"; then
            number=$(head -n 1 "$E2E_DIR/displayfd")
            if wait_until 10 test -S "/tmp/.X11-unix/X$number" && kill -0 "$XVFB_PID"; then
                break
            fi
        fi
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
        number=""
    done
    flock -u "$xvfb_lock"
    exec {xvfb_lock}>&-
    [ -n "$number" ] || fail "no X server could be started"
    export DISPLAY=":$number"
}

# start_game [WORKING_DIR [ARGUMENT...]]: runs the game there (default: a fresh empty
# folder) with those arguments, its start-up events written to $EVENTS.
start_game() {
    local workdir=${1:-$E2E_DIR/work}
    shift || true
    mkdir -p "$workdir"
    EVENTS="$E2E_DIR/events"
    : >"$EVENTS"
    (cd "$workdir" && MARBOLIX_EVENTS="$EVENTS" exec "$MARBOLIX_BINARY" "$@" \
        >"$E2E_DIR/stdout" 2>"$E2E_DIR/stderr") &
    GAME_PID=$!
    wait_until "$E2E_TIMEOUT" find_window || fail "the game's window never showed"
}

find_window() {
    WINDOW=$(xdotool search --name '^Marbolix$' 2>/dev/null | head -n 1)
    [ -n "$WINDOW" ]
}

# Whether the game still runs (an ended game that nobody has waited for yet does not).
game_running() {
    [ -n "$GAME_PID" ] && [ -r "/proc/$GAME_PID/stat" ] &&
        ! grep -q '^[0-9]* (.*) Z' "/proc/$GAME_PID/stat" 2>/dev/null
}

game_ended() {
    ! game_running
}

# Waits for the game to end and checks its exit code.
expect_exit() {
    local want=$1 code=0
    wait_until "$E2E_TIMEOUT" game_ended || fail "the game did not end"
    wait "$GAME_PID" || code=$?
    GAME_PID=""
    [ "$code" -eq "$want" ] || fail "the game exited with $code, not $want"
}

screen_entered() {
    grep -q "^screen $1 " "$EVENTS"
}

wait_screen() {
    wait_until "$E2E_TIMEOUT" screen_entered "$1" || fail "screen $1 never came"
}

log_has() {
    [ -f "$LOG" ] && grep -qF -- "$1" "$LOG"
}

# shot NAME: the window's picture as $E2E_DIR/NAME.xwd (fast; converted when checked).
shot() {
    xwd -id "$WINDOW" -silent >"$E2E_DIR/$1.xwd"
}

# shot_root NAME: the whole screen.
shot_root() {
    xwd -root -silent >"$E2E_DIR/$1.xwd"
}

# keep SHOT [NAME]: a PNG of the shot among the test's artifacts, to look at.
keep() {
    convert "$E2E_DIR/$1.xwd" "$E2E_ARTIFACTS/e2e-$E2E_NAME-${2:-$1}.png"
}

# count SHOT X Y WIDTH HEIGHT COLOUR [not]: how many pixels of the rectangle have (or,
# with "not", have not) the colour, a range for each of red, green and blue.
count() {
    # shellcheck disable=SC2086
    "$MARBOLIX_PROBE" count "$E2E_DIR/$1.xwd" "$2" "$3" "$4" "$5" $6 ${7:-}
}

# The kinds of pixel the boot screens are made of.
WHITE="246:255 246:255 246:255"
ORANGE="201:255 91:169 0:59"
DARK="0:89 0:89 0:89"
BLACK="0:19 0:19 0:19"
# Blue sky and its white clouds; never black.
SKY="0:255 0:255 151:255"

# The menus' yellow captions, idle or lit, and the bright yellow of a lit caption alone (an
# idle one shows at three quarters of its brightness). Neither is ever the sky.
CAPTION="150:255 110:230 0:140"
LIT="230:255 150:255 0:140"
# The outline and shadow of a menu text: grey, never the sky.
TEXT_DARK="0:150 0:150 0:150"
# The green fill of the settings pages' value bars.
GREEN="0:60 140:255 0:60"

# The main menu's captions in a 600 by 600 window: play game, settings, best times, quit.
MENU_CAPTIONS=("200 200 216 83" "214 280 192 84" "163 430 285 70" "254 500 102 84")

# main_menu_shown SHOT: the logo's outlined lettering, the four captions and the version's
# text at the bottom right, in a 600 by 600 window.
main_menu_shown() {
    [ "$(count "$1" 60 60 480 90 "$DARK")" -gt 3000 ] || return 1
    local rect
    for rect in "${MENU_CAPTIONS[@]}"; do
        # shellcheck disable=SC2086
        [ "$(count "$1" $rect "$CAPTION")" -gt 300 ] || return 1
    done
    [ "$(count "$1" 556 570 42 28 "$TEXT_DARK")" -gt 30 ]
}

# wait_main_menu: waits until a shot "menu" of the window shows the whole main menu;
# keeps the last shot and fails when it never does.
main_menu_up() {
    shot menu
    main_menu_shown menu
}
wait_main_menu() {
    wait_until "$E2E_TIMEOUT" main_menu_up || { keep menu; fail "the main menu never showed"; }
}

# How often the screen of that number has been entered so far.
screen_entries() {
    grep -c "^screen $1 " "$EVENTS" || true
}

# choose_at X Y: a left click at window pixel (X, Y) once the mouse has rested there.
choose_at() {
    xdotool mousemove --window "$WINDOW" "$1" "$2"
    sleep 0.3
    xdotool click 1
}

# go_to CODE X Y: chooses (X, Y) and waits until screen CODE is entered once more and
# its fade in is over.
go_to() {
    local before
    before=$(screen_entries "$1")
    choose_at "$2" "$3"
    entered_again() {
        [ "$(screen_entries "$1")" -gt "$2" ]
    }
    wait_until "$E2E_TIMEOUT" entered_again "$1" "$before" || fail "screen $1 did not come"
    sleep 0.6
}

# Level select's red title lettering, and its grid of cells (locked ones red, completed
# ones green: neither is the sky), in a 600 by 600 window.
TITLE_RED="200:255 0:90 0:90"
level_select_shown() {
    [ "$(count "$1" 100 10 410 60 "$TITLE_RED")" -gt 2000 ] &&
        [ "$(count "$1" 30 100 540 340 "$SKY" not)" -gt 40000 ]
}

# Holds a key down long enough for a frame to see it (the game reads the keys' state once
# a frame, so a press and release between two frames would go unseen).
press() {
    xdotool keydown "$1"
    sleep 0.3
    xdotool keyup "$1"
}

# setting KEY: the value stored in the settings file ("1.0"), or nothing.
setting() {
    "$MARBOLIX_PROBE" setting "$SETTINGS" "$1" 2>/dev/null || true
}

setting_is() {
    [ "$(setting "$1")" = "$2" ]
}

close_window() {
    "$MARBOLIX_PROBE" close "$WINDOW"
}
