#pragma once

#include "engine/render/Graphics.h"

namespace engine {

/// Something to draw, shared by all who show it. Clear margins count for its size, but are neither stored nor drawn.
struct Picture {
    Vec2 size{};                      ///< In design units, whatever the density.
    Rect ink;                         ///< The part of it that the texture covers.
    Vec2 textureSize = ink.size;      ///< In design units, from the ink's top left corner.
    float density = 1;                ///< Texels to the unit.
    bool opaque = false;              ///< Hides all that is behind its ink.
    std::unique_ptr<Texture> texture; ///< Null when there is nothing to see.

    static Picture from(Graphics& graphics, const Bitmap& bitmap, float density);

    /// What `from` does before it needs the device, which any thread may do.
    struct Unsent;
    static Unsent prepare(const Bitmap& bitmap, float density);
    static Picture send(Graphics& graphics, Unsent unsent);

    /// The same measures, with nothing to draw.
    Picture withoutPixels() const { return {size, ink, textureSize, density, opaque}; }

    /// Where a point of the picture lies in its texture.
    Vec2 uvAt(Vec2 point) const { return Vec2(point.x - ink.left(), ink.top() - point.y) / textureSize; }
};

struct Picture::Unsent {
    Picture measures;
    Bitmap texels; ///< Empty when there is nothing to see.
};

} // namespace engine
