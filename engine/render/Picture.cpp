#include "engine/render/Picture.h"

#include <algorithm>

namespace engine {
namespace {

/// Columns and rows, the ends excluded.
struct Region {
    int left, top, right, bottom;
};

/// Round all that is not clear, with a rim that keeps filtered edges soft.
std::optional<Region> inkOf(const Bitmap& bitmap) {
    constexpr int Rim = 2;
    const auto inked = [](Rgba pixel) { return pixel.a != 0; };
    Region ink{bitmap.width, bitmap.height, 0, 0};
    for (int row = 0; row < bitmap.height; ++row) {
        const std::span line(&bitmap.at(0, row), bitmap.width);
        const auto first = std::find_if(line.begin(), line.end(), inked);
        if (first == line.end()) continue;
        const auto end = std::find_if(line.rbegin(), line.rend(), inked).base();
        ink = {std::min<int>(ink.left, static_cast<int>(first - line.begin())), std::min(ink.top, row),
               std::max<int>(ink.right, static_cast<int>(end - line.begin())), row + 1};
    }
    if (ink.right == 0) return std::nullopt;
    return Region{std::max(ink.left - Rim, 0), std::max(ink.top - Rim, 0), std::min(ink.right + Rim, bitmap.width),
                  std::min(ink.bottom + Rim, bitmap.height)};
}

Bitmap cropped(const Bitmap& bitmap, const Region& region) {
    Bitmap part(region.right - region.left, region.bottom - region.top);
    for (int row = 0; row < part.height; ++row)
        std::copy_n(&bitmap.at(region.left, region.top + row), part.width, &part.at(0, row));
    return part;
}

} // namespace

Picture Picture::from(Graphics& graphics, const Bitmap& bitmap, float density) {
    Picture picture{.size = Vec2(bitmap.width, bitmap.height) / density, .density = density};
    const std::optional<Region> ink = inkOf(bitmap);
    if (!ink) return picture;

    picture.ink = {Vec2(ink->left, bitmap.height - ink->bottom) / density,
                   Vec2(ink->right - ink->left, ink->bottom - ink->top) / density};
    picture.opaque = std::ranges::all_of(bitmap.pixels, [](Rgba pixel) { return pixel.a == 255; });
    picture.texture = picture.opaque ? graphics.upload(bitmap) : graphics.upload(cropped(bitmap, *ink));
    return picture;
}

} // namespace engine
