#!/usr/bin/env bash
# Plays the real thing, the Java host in a window, with the mouse and the keyboard. Run it under xvfb-run.
set -euo pipefail
playroom=$1

HOME=$(mktemp -d)
export HOME SDL_AUDIODRIVER=no-such-device
unset XDG_DATA_HOME XDG_CONFIG_HOME WAYLAND_DISPLAY SDL_VIDEODRIVER
"$playroom" 2>"$HOME/errors" &
game=$!
trap 'kill $game 2>/dev/null || true; cat "$HOME/errors" >&2; rm -rf "$HOME"' EXIT

eventually() {
    for _ in {1..300}; do
        "$@" && return
        sleep 0.2
    done
    echo "gave up waiting for: $*"
    exit 1
}

# The title stores 0 and the chooser 1.
shows() { grep -qs "\"LoadScrollView\": $1" "$HOME/.local/share/playroom/settings.json"; }
title=0 chooser=1
click() { xdotool mousemove --window "$window" "$1" $((640 - $2)) click 1; }
back() { xdotool key Escape; }
ended() { ! kill -0 $game 2>/dev/null; }

eventually shows $title
window=$(timeout 30 xdotool search --sync --onlyvisible --class playroom)
xdotool windowfocus "$window"
opens_chooser() { click 560 210 && sleep 0.3 && shows $chooser; }
eventually opens_chooser

# The dots turn to the first page, where finger painting's icon answers once the intro is over.
# Its share button must reach the Pictures folder, and overwrite nothing there.
shares_as() { click 1063 585 && sleep 0.5 && [[ -s $HOME/Pictures/"Playroom painting $1.png" ]]; }
opens_painting() { click 568 73 && click 503 73 && click 842 200 && sleep 0.3 && shares_as 1; }
eventually opens_painting
eventually shares_as 2

# Two shares at once are two more paintings, and one that the host cannot keep is told of.
paintings() { find "$HOME/Pictures" -name 'Playroom painting *.png' -size +0 | wc -l; }
counts() { (($(paintings) == $1)); }
before=$(paintings)
click 1063 585 && click 1063 585
eventually counts $((before + 2))
rm -r "$HOME/Pictures" && touch "$HOME/Pictures"
complains() { grep -q "^playroom: cannot put the painting into the Pictures folder: " "$HOME/errors"; }
click 1063 585
eventually complains

back # Through the host's "GoBack", to the chooser and no further.
sleep 1
shows $chooser
back
eventually shows $title
sleep 0.5
back
eventually ended
wait $game
