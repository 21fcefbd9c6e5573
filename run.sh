#!/usr/bin/env bash
# Installs what is missing, builds, and plays. Options go to the game: --size WxH, --fullscreen, --help.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
exec build/playroom "$@"
