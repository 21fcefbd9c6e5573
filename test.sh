#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Needs no display or sound card. Options go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh --tests
exec ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
