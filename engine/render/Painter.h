#pragma once

#include "engine/render/Picture.h"

#include <functional>
#include <vector>

namespace engine {

/// One pass of drawing into one target. Neighbours that share a texture reach the device as one batch.
class Painter {
public:
    /// Null is the window.
    Painter(Graphics& device, Texture* target);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void clear(Color color, int opacity);

    /// Stretches the picture over `box`, which is in the space that `toTarget` maps. A negative size mirrors it.
    void drawPicture(const Picture& picture, const Transform& toTarget, const Rect& box, Rgba color);

    /// Draws what lies within `part` of the picture, whose own space `toTarget` maps. `bend` may move the corners.
    void drawPart(const Picture& picture, const Transform& toTarget, const Rect& part, Rgba color,
                  const std::function<Vec2(Vec2)>& bend = {});

    /// Shows `content` only inside `box`, which is in pixels of the target.
    void clipToBox(const Rect& box, const std::function<void()>& content);

    /// Shows `content` only where the pictures that `shape` draws have an alpha above the threshold (0 to 1).
    void clipToShape(const std::function<void()>& shape, float alphaThreshold, const std::function<void()>& content);

private:
    void flush();
    void setScissor(const std::optional<Rect>& box);

    Graphics& graphics;
    DrawState mode; ///< The clipping part of the state that the next quad gets.
    DrawState batchState;
    std::vector<Vertex> batch;
    std::optional<Rect> scissor;
};

} // namespace engine
