/*
 * Cuts a bitmap down to the part that is not clear, pads that where needed and uploads it, with
 * its measures in design units. `prepare` does the work on the pixels and `send` adds the upload.
 * A wholly clear bitmap keeps its size but gets no texels, so its texture stays null.
 */
#include "engine/render/Picture.h"

#include <algorithm>
#include <bit>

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
    // Starts inside out, so the first row with ink sets all four sides, and `right` stays 0 if
    // there is none.
    Region ink{bitmap.width, bitmap.height, 0, 0};
    for (int row = 0; row < bitmap.height; ++row) {
        const std::span<Rgba> line = bitmap.row(row);
        const auto first = std::find_if(line.begin(), line.end(), inked);
        if (first == line.end()) continue;
        // `base` points one past the last inked pixel: ink in columns 3 to 5 gives 3 and 6.
        const auto end = std::find_if(line.rbegin(), line.rend(), inked).base();
        ink = {std::min<int>(ink.left, static_cast<int>(first - line.begin())), std::min(ink.top, row),
               std::max<int>(ink.right, static_cast<int>(end - line.begin())), row + 1};
    }
    if (ink.right == 0) return std::nullopt;
    // The rim stops at the bitmap's edges, so columns 1 to 4 of a wide bitmap widen to 0 to 6.
    return Region{std::max(ink.left - Rim, 0), std::max(ink.top - Rim, 0), std::min(ink.right + Rim, bitmap.width),
                  std::min(ink.bottom + Rim, bitmap.height)};
}

/// Repeats the last column or row where a side is a power of two. Software GL compiles its shaders anew for such
/// textures, which stalls a frame for 40 ms.
Bitmap padded(const Bitmap& bitmap) {
    // A side of 64 becomes 65, while 63 stays as it is.
    const auto length = [](int pixels) { return pixels + std::has_single_bit(static_cast<unsigned>(pixels)); };
    if (length(bitmap.width) == bitmap.width && length(bitmap.height) == bitmap.height) return bitmap;

    Bitmap larger = Bitmap::blank(length(bitmap.width), length(bitmap.height));
    for (int y = 0; y < larger.height; ++y)
        for (int x = 0; x < larger.width; ++x)
            larger.at(x, y) = bitmap.at(std::min(x, bitmap.width - 1), std::min(y, bitmap.height - 1));
    return larger;
}

bool isOpaque(const Bitmap& bitmap) {
    for (int row = 0; row < bitmap.height; ++row)
        if (std::ranges::any_of(bitmap.row(row), [](Rgba pixel) { return pixel.a < 255; })) return false;
    return true;
}

} // namespace

Picture Picture::from(Graphics& graphics, const Bitmap& bitmap, float density) {
    return send(graphics, prepare(bitmap, density));
}

Picture::Unsent Picture::prepare(const Bitmap& bitmap, float density) {
    Unsent unsent{.measures = {.size = Vec2(bitmap.width, bitmap.height) / density, .density = density}};
    const std::optional<Region> ink = inkOf(bitmap);
    if (!ink) return unsent;

    Picture& picture = unsent.measures;
    const Bitmap inked = bitmap.part(ink->left, ink->top, ink->right - ink->left, ink->bottom - ink->top);
    // Rows count down from the top but units count up from the bottom. In a bitmap 100 high at
    // density 2, ink that ends at row 80 starts 10 units up.
    picture.ink = {Vec2(ink->left, bitmap.height - ink->bottom) / density, Vec2(inked.width, inked.height) / density};
    // The rim is judged too, so a picture with any clear margin is not opaque.
    picture.opaque = isOpaque(inked);
    unsent.texels = padded(inked);
    // Includes the padding, which `uvAt` must divide by: 64 texels of ink at density 2 are 32
    // units wide, their texture 32.5.
    picture.textureSize = Vec2(unsent.texels.width, unsent.texels.height) / density;
    return unsent;
}

Picture Picture::send(Graphics& graphics, Unsent unsent) {
    if (unsent.texels.first) unsent.measures.texture = graphics.upload(unsent.texels);
    return std::move(unsent.measures);
}

} // namespace engine
