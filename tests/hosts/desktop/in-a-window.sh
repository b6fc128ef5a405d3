#!/usr/bin/env bash
# Tries the game as a new user would, in a real window, and listens to what reaches the sound device.
# Run it under xvfb-run, on a screen that holds the whole window.
set -euo pipefail
folder=$(mktemp -d)
heard=$folder/sound.raw
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$heard "$1" --data "$folder" &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$folder"' EXIT

fail() {
    echo "$1"
    exit 1
}

eventually() {
    for _ in {1..100}; do
        "$@" && return
        sleep 0.1
    done
    return 1
}

# In game points, which count from the lower left corner.
click() { xdotool mousemove --window "$window" "$1" $((1136 - $2)) click 1; }

is_stored() { grep -qs "key=\"$1\" value=\"$2\"" "$folder/settings.xml"; }

flip() {
    local setting=$1 value=$2
    click "$3" "$4"
    eventually is_stored "$setting" "$value" || fail "the click did not set $setting to $value"
}

recorded() { stat -c %s "$heard"; }
has_recorded() { (($(recorded) >= $1)); }

# Lets one second of sound go by, and prints the peak of the next in thousandths of full scale.
peak() {
    local second=$((44100 * 4)) start
    start=$(($(recorded) / 4 * 4 + second))
    eventually has_recorded $((start + second)) || fail "nothing reaches the sound device"
    sox -t raw -r 44100 -e signed -b 16 -c 2 "$heard" -n trim $((start / 4))s 44100s stat 2>&1 |
        awk '/Maximum amplitude/ { print int($3 * 1000) }'
}

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Pocket Clinic$')
eventually is_stored LastScreen 1 || fail "the game shows no frame"
(($(peak) > 50)) || fail "the title is silent"

click 75 975
sleep 3 # for the settings to pop up, even on a busy machine
flip BG_Sound 0 432 535
(($(peak) > 50)) || fail "with the music off, the siren is not heard"
flip All_Sound 0 432 618
(($(peak) < 10)) || fail "with both switches off, it is not quiet"
flip BG_Sound 1 344 535
(($(peak) > 50)) || fail "with the effects off, the music is not heard"

xdotool windowfocus --sync "$window" key Escape
wait "$game" || fail "Escape ended the game with status $?"
