#!/usr/bin/env bash
# Measures the real host under Xvfb, five times: from build/playroom to the title's first frame, and the memory it holds.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ ${1:-} == --inside ]] || exec xvfb-run --auto-servernum --server-args='-screen 0 1280x800x24' bench/startup.sh --inside

XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME PLAYROOM_DEBUG=1 SDL_AUDIODRIVER=dummy
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
for _ in {1..5}; do
    start=$(date +%s%N)
    exec {log}< <(exec build/playroom 2>&1)
    game=$!
    grep -q -m 1 "first frame" <&"$log"
    milliseconds=$((($(date +%s%N) - start) / 1000000))
    sleep 3
    echo "first frame after $milliseconds ms, $(awk '/VmRSS/ {print int($2 / 1024)}' "/proc/$game/status") MB resident"
    kill $game
done
