#pragma once

#include "engine/render/Graphics.h"

namespace engine {

/// Draws with the OpenGL ES 3 context that is current.
class GlGraphics final : public Graphics {
public:
    /// `size` is the window's size as the game sees it.
    explicit GlGraphics(Vec2 size);
    ~GlGraphics() override;
    GlGraphics(const GlGraphics&) = delete;
    GlGraphics& operator=(const GlGraphics&) = delete;

    /// Where in the real window the game's frame goes, in its pixels.
    void setViewport(const Rect& box) { viewport = box; }

    /// Waits until all that was asked for has been drawn.
    void finish();
    std::size_t drawCalls() const { return drawCallCount; }
    std::size_t textureBytes() const { return heldBytes; } ///< What the textures hold now, their reduced copies aside.

    std::unique_ptr<Texture> upload(const Bitmap& bitmap) override;
    std::unique_ptr<Texture> createTarget(int width, int height) override;
    Bitmap read(Texture& target) override;
    void write(Texture& target, const Bitmap& bitmap) override;
    void aim(Texture* target) override;
    void clear(Rgba color) override;
    void setScissor(const std::optional<Rect>& box) override;
    void drawQuads(std::span<const Vertex> vertices, const DrawState& state) override;

private:
    struct Program {
        unsigned id = 0;
        int projection = -1;
        int threshold = -1;
    };

    static Program link(const char* fragmentSource);
    void apply(const DrawState& state);
    void reserveIndices(std::size_t quads);

    Vec2 frameSize;
    Rect viewport;
    Rect device; ///< Where the current target's space lies in its framebuffer; upside down in a texture.
    Vec2 targetSize{};
    Program painting;
    Program masking;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::size_t indexedQuads = 0;
    std::size_t drawCallCount = 0;
    std::size_t heldBytes = 0;
};

} // namespace engine
