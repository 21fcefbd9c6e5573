#include "engine/render/Graphics.h"

#include <algorithm>

namespace engine {

Rgba premultiplied(Color color, int opacity) {
    const int alpha = std::clamp(opacity, 0, 255);
    const auto weighted = [alpha](int channel) { return static_cast<std::uint8_t>((channel * alpha + 127) / 255); };
    return {weighted(color.r), weighted(color.g), weighted(color.b), weighted(255)};
}

} // namespace engine
