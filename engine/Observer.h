#pragma once

#include <functional>
#include <string>

namespace engine {

/// What the game did that a picture of the frame would not show.
enum class Happening { Sound, Music, SoundsStop, MusicStop, Particles, Missing, Vibrate, End };

/// Hears of each happening, with the asset's name where there is one.
using Observer = std::function<void(Happening, const std::string& name)>;

} // namespace engine
