/*
 * Renders SVG to pixels with librsvg and cairo, and shrinks, trims and saves the result. Pixels
 * keep cairo's layout throughout, with blue first and colours multiplied by alpha; save() alone
 * converts them to what the file formats expect.
 */
#include "tools/bake/pictures/Image.h"

#include "tools/bake/pictures/Words.h"

#include <glm/common.hpp>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <bit>
#include <memory>

namespace bake {
namespace {

// Cairo stores a pixel as one native 32-bit number, so its bytes run blue, green, red, alpha only
// on a little-endian machine.
static_assert(std::endian::native == std::endian::little, "Pixel mirrors cairo's 32-bit ARGB");

template <typename T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

// Takes over the error, if there is one, and frees it after its message has been copied into the
// exception.
void throwIf(GError* error) {
    if (const Owned<GError, g_error_free> owned{error}) throw Mistake(owned->message);
}

} // namespace

Image Image::render(const std::string& svg, int density) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    throwIf(error);

    glm::dvec2 size{};
    rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &size.x, &size.y);
    // Rounds before it multiplies, so that a picture at density 2 is exactly twice that at 1: a
    // width of 50.4 gives 50 and 100.
    Image image(glm::ivec2(glm::round(size)) * density);
    // The surface draws straight into the image's own pixels, which must therefore stay where they
    // are until it is finished.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            image.extent.x, image.extent.y, image.extent.x * sizeof(Pixel)));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, double(image.extent.x), double(image.extent.y)};
    rsvg_handle_render_document(document.get(), canvas.get(), &viewport, &error);
    throwIf(error);
    cairo_surface_flush(surface.get());
    return image;
}

bool Image::isClear() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 0; });
}

Image Image::halved() const {
    Image half(extent / 2);
    for (int y = 0; y < half.extent.y; ++y) {
        for (int x = 0; x < half.extent.x; ++x) {
            const auto source = [&](int dx, int dy) { return glm::ivec4(at(2 * x + dx, 2 * y + dy)); };
            // Adding 2 rounds to the nearest: 255, 255, 0 and 0 make 128. Clear pixels do not tint
            // the average, because their colours are already multiplied by zero. An odd last row
            // or column is dropped.
            half.at(x, y) = (source(0, 0) + source(1, 0) + source(0, 1) + source(1, 1) + 2) / 4;
        }
    }
    return half;
}

Image Image::trimmedAboutCentre() const {
    // Starts with the widest margin that leaves something, so a wholly clear image shrinks to one
    // or two pixels a side and not to none.
    glm::ivec2 margin = (extent - 1) / 2;
    for (int y = 0; y < extent.y; ++y)
        for (int x = 0; x < extent.x; ++x)
            if (at(x, y).a > 0) margin = glm::min(margin, glm::min(glm::ivec2(x, y), extent - 1 - glm::ivec2(x, y)));
    // The margin is equal on opposite sides, which keeps the centre, and even, so that it is a
    // whole number of pixels at half size too. In a width of 20 with paint in columns 5 to 12, 5
    // becomes 4 and 12 columns remain.
    margin = margin / 2 * 2;

    Image trimmed(extent - 2 * margin);
    for (int y = 0; y < trimmed.extent.y; ++y)
        for (int x = 0; x < trimmed.extent.x; ++x) trimmed.at(x, y) = at(x + margin.x, y + margin.y);
    return trimmed;
}

void Image::save(const std::filesystem::path& file) const {
    const bool isJpeg = file.extension() == ".jpg";
    const int channels = isJpeg ? 3 : 4;
    std::vector<guchar> bytes(pixels.size() * channels);
    auto out = bytes.begin();
    // JPEG has no alpha, so the pixel is laid on white: value 100 at alpha 128 becomes 227. For
    // PNG the multiplication is undone, which makes it 199; a clear pixel is set to 0, since it
    // cannot be divided by its alpha.
    for (const Pixel pixel : pixels) {
        for (const int value : {pixel.b, pixel.g, pixel.r}) // Backwards, as the pixel holds blue first.
            *out++ = isJpeg || pixel.a == 255 ? value + 255 - pixel.a
                     : pixel.a == 0           ? 0
                                              : (value * 255 + pixel.a / 2) / pixel.a;
        if (!isJpeg) *out++ = pixel.a;
    }

    // The buffer only borrows the bytes, so they have to outlive the saving.
    const Owned<GdkPixbuf, g_object_unref> buffer(gdk_pixbuf_new_from_data(
        bytes.data(), GDK_COLORSPACE_RGB, !isJpeg, 8, extent.x, extent.y, extent.x * channels, nullptr, nullptr));
    GError* error = nullptr;
    if (isJpeg)
        gdk_pixbuf_save(buffer.get(), file.c_str(), "jpeg", &error, "quality", "92", nullptr);
    else
        gdk_pixbuf_save(buffer.get(), file.c_str(), "png", &error, "compression", "3", nullptr);
    throwIf(error);
}

} // namespace bake
