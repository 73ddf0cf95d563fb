#!/usr/bin/env bash
# On a desktop of 16 bits a pixel the game says so in its log before the system report,
# boots through to the main menu, and its Quit ends the game with exit code 0.
source "$(dirname "$0")/lib/common.sh"
e2e_init sixteenbit
start_xvfb 800x600x16
start_game

wait_until "$E2E_TIMEOUT" log_has "Development Mode: " || fail "no development mode line"
rule=$(printf -- '-%.0s' $(seq 74))
awk -v rule="$rule" '$0 == "Starting Marbolix" { started = 1 }
     $0 == "16 Bit Mode Enabled" && started && !report { found = 1 }
     $0 == rule { report = 1 }
     END { exit !found }' "$LOG" || fail "no \"16 Bit Mode Enabled\" between the start and the report"
grep -q '^Display Mode: 600 x 600 x 16 @' "$LOG" || fail "the display mode is not 16-bit"

wait_screen 2
wait_main_menu
keep menu

# A left click on Quit ends the game.
xdotool mousemove --window "$WINDOW" 300 540
sleep 0.3
xdotool click 1
expect_exit 0
echo "sixteenbit: passed"
