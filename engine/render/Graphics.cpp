/*
 * Allocates zeroed, hence fully clear, pixels that a bitmap and its parts share.
 */
#include "engine/render/Graphics.h"

namespace engine {

Bitmap Bitmap::blank(int width, int height) {
    const auto pixels = std::make_shared<Rgba[]>(static_cast<std::size_t>(width) * height);
    return {width, height, width, {pixels, pixels.get()}};
}

} // namespace engine
