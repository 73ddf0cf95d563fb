#!/usr/bin/env bash
# The audio page of the real game, heard through OpenAL Soft's wave writer: the menu music
# plays from the main menu on; switching it off silences it and switching it on brings it
# back; with the effects off a choice makes no sound and with them on it does; five steps
# down from the default volume reach exactly 0 and ten steps up exactly 1, each stored, with
# the music's level following. The recording runs in real time, so each moment of the run
# is found in it from the end: the recording stops when the game does.
source "$(dirname "$0")/lib/common.sh"
e2e_init audio
record_sound
start_xvfb 1024x768x24
start_game

now_ms() {
    date +%s%3N
}

# Where the mouse rests between choices: over nothing, so no hover sound plays.
rest() {
    xdotool mousemove --window "$WINDOW" 300 470
}

wait_screen 2
wait_main_menu
go_to 7 285 309
go_to 23 300 260
rest
sleep 1.2
shot audio
keep audio
# Sound works: no failure line.
[ "$(count audio 150 430 300 30 "$TEXT_DARK")" -eq 0 ] || fail "the page says sound failed"
# music_fill SHOT: how much of the music bar is filled, in pixels of its 300 by 27.
music_fill() {
    count "$1" 150 210 300 27 "$GREEN"
}
[ "$(music_fill audio)" -gt 3500 ] && [ "$(music_fill audio)" -lt 4600 ] ||
    fail "the music bar is not half full ($(music_fill audio))"

# --- music at the default volume, then off, then effects off and on ---------------------
playing=$(now_ms)
sleep 1.6
choose_at 400 155
off=$(now_ms)
rest
wait_until 10 setting_is global_musicon 0.0 || fail "music off was not stored"
sleep 2
shot musicoff
keep musicoff
choose_at 400 320
wait_until 10 setting_is global_soundon 0.0 || fail "effects off were not stored"
rest
sleep 0.8
choose_at 100 225
silent=$(now_ms)
rest
wait_until 10 setting_is global_musicvolume 0.4 || fail "a step down from 0.5 did not store 0.4"
sleep 0.8
choose_at 400 320
wait_until 10 setting_is global_soundon 1.0 || fail "effects on were not stored"
rest
sleep 0.8
choose_at 495 225
heard=$(now_ms)
rest
wait_until 10 setting_is global_musicvolume 0.5 || fail "a step up from 0.4 did not store 0.5"
sleep 0.8

# --- music on again ----------------------------------------------------------------------
choose_at 400 155
on=$(now_ms)
rest
wait_until 10 setting_is global_musicon 1.0 || fail "music on was not stored"
sleep 2

# --- the volume down to exactly 0 and up to exactly 1 ---------------------------------------
for expected in 0.4 0.3 0.2 0.1 0.0; do
    choose_at 100 225
    wait_until 10 setting_is global_musicvolume "$expected" ||
        fail "a step down stored $(setting global_musicvolume), not $expected"
done
nothing=$(now_ms)
rest
sleep 2
shot volume0
keep volume0
[ "$(music_fill volume0)" -eq 0 ] || fail "the music bar at 0 is not empty ($(music_fill volume0))"
choose_at 100 225
sleep 0.5
setting_is global_musicvolume 0.0 || fail "a step below 0 stored $(setting global_musicvolume)"
for expected in 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0; do
    choose_at 495 225
    wait_until 10 setting_is global_musicvolume "$expected" ||
        fail "a step up stored $(setting global_musicvolume), not $expected"
done
full=$(now_ms)
rest
sleep 2
shot volume1
keep volume1
[ "$(music_fill volume1)" -gt 7800 ] || fail "the music bar at 1 is not full ($(music_fill volume1))"
choose_at 495 225
sleep 0.5
setting_is global_musicvolume 1.0 || fail "a step above 1 stored $(setting global_musicvolume)"
setting_is global_soundvolume "" || fail "the effects volume was stored untouched"

close_window
expect_exit 0
ended=$(now_ms)

# --- what was heard --------------------------------------------------------------------
seconds=$("$MARBOLIX_PROBE" seconds "$WAVE") || fail "no recording"
began=$((ended - $(awk -v s="$seconds" 'BEGIN { printf "%.0f", s * 1000 }')))
# level FROM_MS TO_MS: how loud the recording is over that stretch of wall-clock time.
level() {
    "$MARBOLIX_PROBE" level "$WAVE" "$(awk -v t=$(($1 - began)) 'BEGIN { print t / 1000 }')" \
        "$(awk -v t=$(($2 - began)) 'BEGIN { print t / 1000 }')"
}
half=$(level "$playing" $((playing + 1400)))
paused=$(level $((off + 700)) $((off + 1900)))
quiet=$(level "$silent" $((silent + 450)))
chosen=$(level "$heard" $((heard + 450)))
again=$(level $((on + 700)) $((on + 1900)))
zero=$(level $((nothing + 700)) $((nothing + 1900)))
one=$(level $((full + 700)) $((full + 1900)))
echo "recorded ${seconds} s; music at 0.5: $half, off: $paused, a choice with effects off: $quiet," \
    "with effects on: $chosen, music on again: $again, at 0: $zero, at 1: $one"
above() {
    awk -v a="$1" -v f="$2" -v b="$3" 'BEGIN { exit !(a > f * b) }'
}
above "$half" 1 0.01 || fail "the menu music is not heard ($half)"
above "$half" 0.05 "$paused" || fail "the music plays on when switched off ($paused against $half)"
above "$half" 0.05 "$quiet" || fail "a choice with the effects off was heard ($quiet)"
above "$chosen" 5 "$quiet" || fail "a choice with the effects on was not heard ($chosen)"
above "$again" 0.3 "$half" || fail "the music did not come back ($again against $half)"
above "$half" 0.1 "$zero" || fail "the music is heard at volume 0 ($zero against $half)"
above "$one" 1.4 "$half" || fail "the music is not louder at volume 1 ($one against $half)"
echo "audio: passed"
