#!/usr/bin/env bash
# What the real host cannot do, it says in one line, and fails.
set -uo pipefail
playroom=$1
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR

refuses() {
    local words=$1 output
    shift
    if output=$("$playroom" "$@" 2>&1) ||
        [[ $output != "playroom: "*"$words"* || $output == *$'\n'* ]]; then
        echo "playroom $*: expected a failure and one line about \"$words\", got: $output"
        exit 1
    fi
}

refuses "no display"
refuses "--colour" --colour
refuses "--size" --size
refuses "--size" --size 0x640
"$playroom" --help | grep -q -- --fullscreen
