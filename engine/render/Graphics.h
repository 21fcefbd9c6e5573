#pragma once

#include "engine/Geometry.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace engine {

/// A colour with premultiplied alpha. Alpha 0 with some colour adds light.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Rgba&) const = default;
};

/// `opacity` is 0 to 255.
constexpr Rgba premultiplied(Color color, int opacity) {
    const int alpha = std::clamp(opacity, 0, 255);
    const auto weighted = [alpha](int channel) { return static_cast<std::uint8_t>((channel * alpha + 127) / 255); };
    return {weighted(color.r), weighted(color.g), weighted(color.b), weighted(255)};
}

/// Pixels in memory, top row first. Copies and parts of a bitmap share its pixels.
struct Bitmap {
    int width = 0;
    int height = 0;
    int stride = 0; ///< Pixels from the start of one row to the start of the next.
    std::shared_ptr<Rgba> first;

    static Bitmap blank(int width, int height);

    std::span<Rgba> row(int y) const {
        return {first.get() + std::ptrdiff_t{y} * stride, static_cast<std::size_t>(width)};
    }
    Rgba& at(int x, int y) const { return row(y)[x]; }
    Bitmap part(int left, int top, int across, int down) const {
        return {across, down, stride, {first, &at(left, top)}};
    }
};

/// Pixels on the graphics device.
class Texture {
public:
    virtual ~Texture() = default;
};

struct Vertex {
    Vec2 position; ///< In pixels of the target.
    Vec2 uv;       ///< (0, 0) is the texture's top left corner.
    Rgba color;
};

/// What a draw does with the stencil, which counts for each pixel the clips that it is inside of.
enum class StencilUse { Paint, Enter, Leave };

struct DrawState {
    Texture* texture = nullptr;
    bool blended = true;
    bool shrunk = false; ///< Drawn so small that it needs the texture's reduced copies.
    StencilUse stencil = StencilUse::Paint;
    int clipDepth = 0;        ///< Only pixels inside exactly this many clips are touched.
    float alphaThreshold = 0; ///< `Enter` and `Leave` touch the pixels where the texture's alpha is above it.

    bool operator==(const DrawState&) const = default;
};

/// The graphics device.
class Graphics {
public:
    virtual ~Graphics() = default;

    virtual std::unique_ptr<Texture> upload(const Bitmap& bitmap) = 0;

    /// A texture that can also be drawn into and read back.
    virtual std::unique_ptr<Texture> createTarget(int width, int height) = 0;
    virtual Bitmap read(Texture& target) = 0;
    virtual void write(Texture& target, const Bitmap& bitmap) = 0; ///< As many pixels as the target has.

    /// The calls below go to this target from now on; null is the window.
    virtual void aim(Texture* target) = 0;
    virtual void clear(Rgba color) = 0;
    virtual void setScissor(const std::optional<Rect>& box) = 0;

    /// Four vertices a quad: lower left, lower right, upper left, upper right.
    virtual void drawQuads(std::span<const Vertex> vertices, const DrawState& state) = 0;
};

/// Picture files and fonts. Each call throws a `FileError` when its file is of no use. Pictures may be decoded on
/// several threads at once.
class Imaging {
public:
    virtual ~Imaging() = default;

    virtual Bitmap decode(const std::string& path) = 0;
    virtual void writePng(const Bitmap& bitmap, const std::string& path) = 0;

    /// The width and height of one line of text; `size` is the font's em.
    virtual Vec2 measure(const std::string& fontPath, float size, const std::string& line) = 0;

    /// One line of text in white.
    virtual Bitmap typeset(const std::string& fontPath, int size, const std::string& line) = 0;
};

} // namespace engine
