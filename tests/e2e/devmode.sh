#!/usr/bin/env bash
# With a ".project" file in the working directory the game starts in development mode:
# everything loads during start-up, standard error stays in use, and the first screen is
# level select; closing the window still ends it with exit code 0.
source "$(dirname "$0")/lib/common.sh"
e2e_init devmode
start_xvfb 800x600x24
mkdir -p "$E2E_DIR/work"
: >"$E2E_DIR/work/.project"
start_game "$E2E_DIR/work"

wait_screen 8
log_has "Development Mode: true" || fail "development mode is not reported on"
! screen_entered 100 || fail "the boot screens ran in development mode"
! screen_entered 101 || fail "the loading screen ran in development mode"
# Sounds load during start-up, and what is logged after it still reaches standard error.
awk '/^Development Mode: true$/ { on = 1 } on && /^Loading: res\/sounds\/ballpop.ogg$/ { found = 1 }
     END { exit !found }' "$LOG" || fail "the sounds did not load during start-up"
grep -q ": Loading: res/sounds/ballpop.ogg" "$E2E_DIR/stderr" || fail "standard error was silenced"

level_select_up() {
    shot level
    level_select_shown level
}
wait_until "$E2E_TIMEOUT" level_select_up || { keep level; fail "level select never showed"; }
keep level

close_window
expect_exit 0
echo "devmode: passed"
