#!/usr/bin/env bash
# Installs what is missing on Debian 12, then builds. With --tests, also what the tests and checks need, and the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    g++ mold cmake ninja-build ccache pkg-config libgtest-dev libgmock-dev libbenchmark-dev
    # the game
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
    libglm-dev libpugixml-dev nlohmann-json3-dev zlib1g-dev
    # its pictures
    librsvg2-dev libcairo2-dev libgdk-pixbuf-2.0-dev libfreetype-dev libmuparser-dev fonts-comic-neue
    # its sounds
    libfluidsynth-dev fluid-soundfont-gm libsndfile1-dev libebur128-dev libsamplerate0-dev
    festival festvox-us-slt-hts libhtsengine-dev tuxpaint-stamps-default openttd-opensfx
)
targets=(playroom_native host assets)
command -v npm >/dev/null || packages+=(npm ca-certificates)
command -v javac >/dev/null || packages+=(default-jdk-headless)
if [[ ${1:-} == --tests ]]; then
    packages+=(pocketsphinx pocketsphinx-en-us xvfb xauth xdotool clang-format clang-tidy git)
    targets=(all)
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing ${missing[*]}"
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [[ ! -d node_modules/@iconify-json/noto ]]; then
    echo "Installing the icons that package.json names"
    npm install --no-package-lock --no-audit --no-fund --ignore-scripts
fi

[[ -f build/build.ninja ]] || cmake --preset default
cmake --build build --target "${targets[@]}"
