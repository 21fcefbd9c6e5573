#pragma once

#include "engine/render/Graphics.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Pixels squeezed while nobody looks at them. A painting is mostly runs of one colour, and takes a few percent.
class PackedBitmap {
public:
    explicit PackedBitmap(const Bitmap& bitmap);

    Bitmap unpacked() const;
    std::size_t bytes() const { return deflated.size(); }

private:
    int width;
    int height;
    std::vector<std::uint8_t> deflated;
};

} // namespace engine
