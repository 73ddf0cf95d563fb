#!/usr/bin/env bash
# The best-times screen on the real game: started with --server (a score server of the
# test's own on the loopback interface) and --name, it is reached from the main menu; the
# prompt shows, Update Times sends the board name and reveals the rank and score the
# server answers, which are stored; View Times hands the board page's address to the
# browser opener (a stand-in for xdg-open on the PATH); Back to Menu returns. Before that,
# a start with no server set: both choices say how to set one and nothing is sent.
source "$(dirname "$0")/lib/common.sh"
e2e_init besttimes
: "${MARBOLIX_SCORE_SERVER:?the end-to-end score server}"

# --- the score server and the browser stand-in -----------------------------------------
SERVER_LOG="$E2E_DIR/requests"
"$MARBOLIX_SCORE_SERVER" "$E2E_DIR/port" "$SERVER_LOG" 1234 0 &
SERVER_PID=$!
stop_server() {
    kill "$SERVER_PID" 2>/dev/null || true
    wait "$SERVER_PID" 2>/dev/null || true
}
trap 'stop_server; e2e_cleanup' EXIT
wait_until 20 test -s "$E2E_DIR/port" || fail "the score server did not start"
PORT=$(cat "$E2E_DIR/port")

mkdir -p "$E2E_DIR/bin"
BROWSED="$E2E_DIR/browsed"
cat >"$E2E_DIR/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >>"$BROWSED"
EOF
chmod +x "$E2E_DIR/bin/xdg-open"
export PATH="$E2E_DIR/bin:$PATH"

start_xvfb 800x600x24

# Clicks land in window pixels, which are the 600 by 600 screen space here.
click_at() {
    xdotool mousemove --window "$WINDOW" "$1" "$2"
    sleep 0.3
    xdotool click --window "$WINDOW" 1
}
# From the main menu to best times.
open_best_times() {
    wait_screen 2
    # The menu's fade-in must be over before it takes a click.
    sleep 1
    click_at 285 463
    wait_screen 76
    sleep 1
}
# Bright text in the band of the first text line (its bottom at y 200) and of the second.
text_in_band() {
    count "$1" 60 172 480 32 "$WHITE"
}
second_line() {
    count "$1" 60 222 480 32 "$WHITE"
}

# --- no server set: both choices say so, nothing is sent --------------------------------
start_game "$E2E_DIR/work"
open_best_times
shot unset-prompt
click_at 300 450
wait_until "$E2E_TIMEOUT" log_has "No score server set" || fail "Update Times did not see no server"
sleep 0.5
shot no-server
keep no-server
# The two lines of the prompt give way to two others of their own widths.
[ "$(text_in_band no-server)" -gt 200 ] && [ "$(second_line no-server)" -gt 200 ] ||
    fail "no text lines with no server set"
[ "$(text_in_band no-server)" != "$(text_in_band unset-prompt)" ] &&
    [ "$(second_line no-server)" != "$(second_line unset-prompt)" ] ||
    fail "Update Times with no server set left the prompt as it was"
! log_has "Submitting..." || fail "a post was made with no server set"
# Back to the prompt by way of the menu, then View Times says the same and opens nothing.
click_at 300 565
wait_until "$E2E_TIMEOUT" bash -c "[ \$(grep -c '^screen 2 ' '$EVENTS') -ge 2 ]" ||
    fail "Back to Menu did not return to the main menu"
sleep 1
click_at 285 463
wait_until "$E2E_TIMEOUT" bash -c "[ \$(grep -c '^screen 76 ' '$EVENTS') -ge 2 ]" ||
    fail "best times did not come again"
sleep 1
click_at 300 380
sleep 1
shot no-server-view
[ "$(text_in_band no-server-view)" = "$(text_in_band no-server)" ] &&
    [ "$(second_line no-server-view)" = "$(second_line no-server)" ] ||
    fail "View Times with no server set does not say so"
[ ! -e "$BROWSED" ] || fail "the browser was started with no server set"
[ -z "$(setting server)" ] || fail "a server was stored"
close_window
expect_exit 0

# --- with the test's server --------------------------------------------------------------
start_game "$E2E_DIR/work" --server "http://127.0.0.1:$PORT" --name "E2E & Co=1"
[ "$(setting server)" = "http://127.0.0.1:$PORT" ] || fail "the server's address was not stored"
[ "$(setting webname)" = "E2E & Co=1" ] || fail "the board name was not stored"
open_best_times
shot prompt
keep prompt
[ "$(text_in_band prompt)" -gt 200 ] || fail "no prompt text on the best-times screen"

# --- Update Times ------------------------------------------------------------------------
click_at 300 450
wait_until "$E2E_TIMEOUT" grep -q "^POST /submittimes.php" "$SERVER_LOG" ||
    fail "no post reached the score server"
grep -qx "Content-Type: application/x-www-form-urlencoded" "$SERVER_LOG" ||
    fail "the post is not a form"
grep -q "^webname=E2E+%26+Co%3D1&" "$SERVER_LOG" || fail "the board name was not sent encoded"
wait_until "$E2E_TIMEOUT" setting_is global_rank 1.0 || fail "the rank was not stored"
setting_is global_score 1234.0 || fail "the score was not stored"
log_has "Recieved '1234'" || fail "the answer's lines are not logged"
# Both lines are revealed 1400 ms after the answer.
sleep 2.5
shot ranked
keep ranked
[ "$(text_in_band ranked)" -gt 200 ] || fail "no rank line after the answer"
[ "$(second_line ranked)" -gt 200 ] || fail "no score line after the answer"

# --- View Times --------------------------------------------------------------------------
click_at 300 380
wait_until "$E2E_TIMEOUT" test -s "$BROWSED" || fail "the browser was not started"
[ "$(cat "$BROWSED")" = "http://127.0.0.1:$PORT/besttimes.php" ] ||
    fail "the browser got $(cat "$BROWSED")"

# --- Back to Menu ------------------------------------------------------------------------
click_at 300 565
wait_until "$E2E_TIMEOUT" bash -c "[ \$(grep -c '^screen 2 ' '$EVENTS') -ge 2 ]" ||
    fail "Back to Menu did not return to the main menu"

close_window
expect_exit 0
echo "besttimes: passed"
