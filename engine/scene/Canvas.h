#pragma once

#include "engine/render/PackedBitmap.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

#include <optional>
#include <span>

namespace engine {

/// A picture that can be drawn into, a pixel to the unit. It starts out clear.
class Canvas : public Node {
public:
    /// The size is cut to whole pixels.
    explicit Canvas(Vec2 pixels);

    Vec2 size() const override { return picture.size; }
    void clear(Color color, int alpha = 255);

    /// Draws the node, with all below it, as if it were a child of the canvas.
    void stamp(const Node& node);

    /// The same once for each offset from the node's position, in one batch.
    void stamp(const Node& node, std::span<const Vec2> offsets);

    Bitmap pixels() const;

    /// Whether the file was written. If not, the reason is logged and an earlier file is left as it was.
    [[nodiscard]] bool saveToPng(const std::string& path) const;

private:
    void paint(Painter& painter, const Transform& toTarget) const override;
    void releaseOwnPixels() override;
    void restoreOwnPixels() override;

    /// The device's copy, brought back first if it was released.
    Texture& target();

    Picture picture;
    std::optional<PackedBitmap> released; ///< What was drawn, while the device holds none of it.
};

} // namespace engine
