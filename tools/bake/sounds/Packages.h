#pragma once

#include "tools/bake/sounds/Step.h"

namespace bake::sounds {

/// A Debian package, and the folder below which its files are named.
struct Package {
    const char* name;
    const char* folder;
};

constexpr Package Festival{"festival", "/usr/bin"};
constexpr Package SpeakingVoice{"festvox-us-slt-hts", "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts"};
constexpr Package SoundFont{"fluid-soundfont-gm", "/usr/share/sounds/sf2"};
constexpr Package Stamps{"tuxpaint-stamps-default", "/usr/share/tuxpaint/stamps"};
constexpr Package TransportSounds{"openttd-opensfx", "/usr/share/games/openttd/baseset/opensfx"};
constexpr Package Fonts{"fonts-comic-neue", "/usr/share/fonts/opentype/comic-neue"};

struct PackagedFile {
    std::filesystem::path path;
    std::string stamp; ///< Changes when an update brings another file, and is the same on every machine.
};

/// Fails at `wantedAt`, naming the package, when the file is not installed.
PackagedFile locate(const Package& package, const std::string& file, const Place& wantedAt);

} // namespace bake::sounds
