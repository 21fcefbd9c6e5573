/*
 * Draws textured quads with OpenGL ES and keeps the textures and render targets they use. A caller
 * aims at the window or a target, may clear it and set a scissor, then sends batches of vertices
 * with a state that picks the painting or the masking program. Masks are counted in the stencil
 * buffer, so clips can nest. The device box and target size set by aiming feed both the scissor
 * and the projection, so aiming comes before either. The vertex and index buffers stay bound from
 * construction on, and drawing relies on that.
 */
#include "engine/desktop/GlGraphics.h"

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include <array>
#include <bit>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {
namespace {

// The projection holds a scale in xy and an offset in zw. A flat colour comes from a triangle's
// last vertex, which is corner 2 or 3 of a quad with the indices used here.
constexpr const char* VertexSource = R"(#version 300 es
uniform vec4 projection;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
flat out vec4 color;
void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0, 1);
    uv = vertexUv;
    color = vertexColor;
})";

constexpr const char* PaintSource = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
flat in vec4 color;
out vec4 pixel;
void main() { pixel = texture(picture, uv) * color; })";

// Discarded pixels leave the stencil alone, so the mask has the shape of the picture where its
// alpha exceeds the threshold. The colour written does not matter, because mask draws have the
// colour mask off.
constexpr const char* MaskSource = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
uniform float threshold;
in vec2 uv;
out vec4 pixel;
void main() {
    if (texture(picture, uv).a <= threshold) discard;
    pixel = vec4(0);
})";

// Adds its size to the graphics object's byte count and takes it off again when destroyed, through
// a reference. It must therefore not outlive that object, nor the GL context.
struct GlTexture final : Texture {
    GlTexture(int across, int down, const Rgba* pixels, std::size_t& held)
        : width(across), height(down), heldBytes(held) {
        heldBytes += bytes();
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        // Clamping keeps linear filtering at one edge from mixing in pixels of the opposite edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    ~GlTexture() override {
        heldBytes -= bytes();
        // GL ignores the name 0, so plain pictures can take the same path as targets.
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &stencil);
        glDeleteTextures(1, &id);
    }

    /// Most pictures are never drawn small, so the reduced copies are made when first needed.
    void bind(bool shrunk) {
        glBindTexture(GL_TEXTURE_2D, id);
        // The flag is cleared whenever the texture is written or aimed at, which makes the next
        // shrunken draw rebuild the copies from the new content.
        if (shrunk && !std::exchange(hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    }

    std::size_t bytes() const { return sizeof(Rgba) * static_cast<std::size_t>(width) * height; }

    int width;
    int height;
    std::size_t& heldBytes;
    GLuint id = 0;
    GLuint framebuffer = 0; ///< Only a target has these two.
    GLuint stencil = 0;
    bool hasMipmaps = false;
};

// The cast is unchecked: pass only textures that this class made.
GlTexture& own(Texture& texture) { return static_cast<GlTexture&>(texture); }

void setEnabled(GLenum feature, bool enabled) { enabled ? glEnable(feature) : glDisable(feature); }

void setAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Every type but float is normalised, so a colour byte of 255 reaches the shader as 1.0. The
    // pointer is really an offset into the array buffer bound at this moment.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), std::bit_cast<const void*>(offset));
}

/// Calls glViewport or glScissor.
void setPixelBox(void (*setter)(GLint, GLint, GLsizei, GLsizei), const Rect& box) {
    // The size may be negative, as it is for a target's device box, so the corners are sorted
    // first. Rounding corners rather than the size lets adjoining boxes meet: 10.4 to 20.6 becomes
    // 10 to 21.
    const glm::ivec2 low(glm::round(glm::min(box.origin, box.origin + box.size)));
    const glm::ivec2 high(glm::round(glm::max(box.origin, box.origin + box.size)));
    setter(low.x, low.y, high.x - low.x, high.y - low.y);
}

} // namespace

GlGraphics::GlGraphics(Vec2 size)
    : frameSize(size), viewport{{0, 0}, size}, painting(link(PaintSource)), masking(link(MaskSource)) {
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    setAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    setAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    setAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    // Suits premultiplied colours: the source already carries its alpha and is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

GlGraphics::~GlGraphics() {
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteProgram(painting.id);
    glDeleteProgram(masking.id);
}

GlGraphics::Program GlGraphics::link(const char* fragmentSource) {
    const GLuint id = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair(GL_VERTEX_SHADER, VertexSource), {GL_FRAGMENT_SHADER, fragmentSource}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(id, shader);
        // Only marks the shader for deletion; it lives on while attached to the program.
        glDeleteShader(shader);
    }
    // Linking fails too if a shader did not compile, so one check covers both.
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(id, reason.size(), nullptr, reason.data());
        throw std::runtime_error(std::string("the graphics driver refuses a shader: ") + reason.data());
    }
    // A program without the uniform gets location -1, and GL ignores values set there. This is the
    // case for the painting program's threshold.
    return {id, glGetUniformLocation(id, "projection"), glGetUniformLocation(id, "threshold")};
}

void GlGraphics::finish() { glFinish(); }

std::unique_ptr<Texture> GlGraphics::upload(const Bitmap& bitmap) {
    // Counted in pixels, not bytes. The setting persists in GL, so each path that sends pixels
    // sets its own.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, bitmap.stride);
    return std::make_unique<GlTexture>(bitmap.width, bitmap.height, bitmap.first.get(), heldBytes);
}

// The content is undefined until it is cleared or written. The new framebuffer stays bound
// afterwards, so aim again before drawing.
std::unique_ptr<Texture> GlGraphics::createTarget(int width, int height) {
    auto target = std::make_unique<GlTexture>(width, height, nullptr, heldBytes);
    glGenRenderbuffers(1, &target->stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, target->stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glGenFramebuffers(1, &target->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->id, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target->stencil);
    return target;
}

// Takes a target only, since a plain picture's framebuffer is 0, which stands for the window. It
// leaves the target's framebuffer bound, so aim again before drawing elsewhere.
Bitmap GlGraphics::read(Texture& target) {
    Bitmap bitmap = Bitmap::blank(own(target).width, own(target).height);
    glBindFramebuffer(GL_FRAMEBUFFER, own(target).framebuffer);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.first.get());
    return bitmap;
}

// Replaces the whole texture, so the bitmap must be at least as large.
void GlGraphics::write(Texture& target, const Bitmap& bitmap) {
    GlTexture& texture = own(target);
    texture.hasMipmaps = false;
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, bitmap.stride);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width, texture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.first.get());
}

void GlGraphics::aim(Texture* target) {
    if (target) {
        // Upside down, so that its first row is the top one as in every other texture.
        GlTexture& texture = own(*target);
        texture.hasMipmaps = false;
        targetSize = {texture.width, texture.height};
        device = {{0, texture.height}, {texture.width, -texture.height}};
    } else {
        targetSize = frameSize;
        // A viewport set in the meantime takes effect here, not before.
        device = viewport;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target ? own(*target).framebuffer : 0);
    setPixelBox(glViewport, device);
}

void GlGraphics::clear(Rgba color) {
    const glm::vec4 unit = glm::vec4(color.r, color.g, color.b, color.a) / 255.0f;
    // A mask draw leaves the colour mask off, and glClear obeys it.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(unit.r, unit.g, unit.b, unit.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlGraphics::setScissor(const std::optional<Rect>& box) {
    setEnabled(GL_SCISSOR_TEST, box.has_value());
    const Vec2 zoom = device.size / targetSize;
    // From the target's space to framebuffer pixels. In a 100 by 100 target the zoom is (1, -1),
    // so a box at (10, 20) of size (30, 40) becomes origin (10, 80) and size (30, -40), which
    // gives glScissor(10, 40, 30, 40). Aiming elsewhere does not convert it again.
    if (box) setPixelBox(glScissor, {device.origin + box->origin * zoom, box->size * zoom});
}

void GlGraphics::drawQuads(std::span<const Vertex> vertices, const DrawState& state) {
    // Four vertices make a quad and six indices draw it, so 40 vertices take 60 indices.
    const std::size_t quads = vertices.size() / 4;
    reserveIndices(quads);
    apply(state);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    ++drawCallCount;
}

void GlGraphics::apply(const DrawState& state) {
    const bool paints = state.stencil == StencilUse::Paint;
    const Program& program = paints ? painting : masking;
    const Vec2 direction = glm::sign(device.size);
    const Vec2 zoom = 2.0f * direction / targetSize;
    glUseProgram(program.id);
    // Maps the target's space to -1 to 1. In a window 800 wide, x = 0 gives -1 and x = 800 gives
    // 1. In a texture y is turned over: 0 gives 1 and the full height gives -1.
    glUniform4f(program.projection, zoom.x, zoom.y, -direction.x, -direction.y);
    glUniform1f(program.threshold, state.alphaThreshold);
    own(*state.texture).bind(state.shrunk);

    setEnabled(GL_BLEND, paints && state.blended);
    glColorMask(paints, paints, paints, paints);
    setEnabled(GL_STENCIL_TEST, !paints || state.clipDepth > 0);
    // Only pixels whose count equals the clip depth pass. Entering a first mask at depth 0 raises
    // its pixels to 1, painting at depth 1 then shows only there, and leaving at depth 1 lowers
    // them to 0 again. A nested mask can count up only inside its parent.
    glStencilFunc(GL_EQUAL, state.clipDepth, 0xff);
    const GLenum change = state.stencil == StencilUse::Enter ? GL_INCR : GL_DECR;
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : change);
}

void GlGraphics::reserveIndices(std::size_t quads) {
    if (quads <= indexedQuads) return;
    // Rounding up to a power of two keeps rebuilds rare: 5 quads reserve 8, and the next rebuild
    // comes with the ninth.
    indexedQuads = std::bit_ceil(quads);
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < indexedQuads * 4; first += 4)
        for (const GLuint corner : {0, 1, 2, 2, 1, 3}) indices.push_back(first + corner);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
}

} // namespace engine
