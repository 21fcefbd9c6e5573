#pragma once

#include <glm/gtc/type_precision.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// Pixels in memory, from the top left.
class Image {
public:
    /// Draws a standard SVG document, at `density` pixels to each unit of its width and height.
    static Image render(const std::string& svg, int density);

    glm::ivec2 size() const { return extent; }
    bool isClear() const;

    Image halved() const;

    /// Without its clear margins, as far as they can go equally from opposite sides and leave an even size.
    Image trimmedAboutCentre() const;

    /// As JPEG, on white, if the name ends in ".jpg"; otherwise as PNG.
    void save(const std::filesystem::path& file) const;

private:
    using Pixel = glm::u8vec4; ///< Blue, green, red and alpha, premultiplied.

    explicit Image(glm::ivec2 size) : extent(size), pixels(static_cast<std::size_t>(size.x) * size.y, Pixel(0)) {}

    Pixel& at(int x, int y) { return pixels[y * extent.x + x]; }
    Pixel at(int x, int y) const { return pixels[y * extent.x + x]; }

    glm::ivec2 extent;
    std::vector<Pixel> pixels;
};

} // namespace bake
