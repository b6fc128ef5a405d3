#!/usr/bin/env bash
# Whatever keeps the game from starting is told in one line, with a failing status.
game=$1
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
failures=0

refuses() {
    local hint=$1 said
    shift
    if said=$("$game" "$@" 2>&1) || [[ $said != *"$hint"* || $said == *$'\n'* ]]; then
        echo "with '$*', expected a failure and one line about '$hint', but got: $said"
        ((++failures))
    fi
}

refuses DISPLAY
refuses --assets --assets /nowhere
refuses --help --fullscreen
for size in 1136x640 800x1000 400x1000 640 640x1136x2 0x0 99999999999x99999999999; do
    refuses portrait --size "$size"
done
"$game" --help | grep -q -- --data || ((++failures))
((failures == 0))
