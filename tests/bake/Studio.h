/*
 * Draws small SVG sheets, bakes them together with two test icons and reads the resulting pictures
 * back pixel by pixel. A test draws first, then bakes, and only then opens files or pictures,
 * because each step works on what the one before left on disk. The steps share one scratch folder,
 * which the studio owns.
 */
#pragma once

#include "tools/bake/AssetFolder.h"
#include "tools/bake/Files.h"
#include "tools/bake/pictures/Pictures.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdint>
#include <memory>

namespace bake {

/// Colours as 0xRRGGBBAA.
enum : std::uint32_t { Clear = 0, Red = 0xff0000ff, Green = 0x00ff00ff, Blue = 0x0000ffff };

/// A baked file, read back.
class Baked {
public:
    explicit Baked(const std::filesystem::path& file)
        : pixels(gdk_pixbuf_new_from_file(file.c_str(), nullptr), g_object_unref) {
        // The load is given no place to report an error, so a null pointer is the only sign of
        // failure.
        if (!pixels) throw Mistake(file.string() + " is no picture");
    }

    int width() const { return gdk_pixbuf_get_width(pixels.get()); }
    int height() const { return gdk_pixbuf_get_height(pixels.get()); }
    std::pair<int, int> size() const { return {width(), height()}; }

    /// Of a PNG; clear outside it.
    std::uint32_t at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width() || y >= height()) return Clear;
        // Rows lie a rowstride apart, which may be more than four times the width. Four bytes to a
        // pixel holds only for a picture with an alpha channel.
        const guint8* pixel = gdk_pixbuf_read_pixels(pixels.get()) + y * gdk_pixbuf_get_rowstride(pixels.get()) + 4 * x;
        // The first byte is made unsigned before the shift, as a red of 128 or more would reach
        // the sign bit of an int. The bytes ff 00 00 ff give Red.
        return std::uint32_t(pixel[0]) << 24 | pixel[1] << 16 | pixel[2] << 8 | pixel[3];
    }

private:
    std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)> pixels;
};

/// Sources, a package of two icons and an asset folder, all in a scratch folder.
class Studio {
public:
    Studio() {
        // Both icons name their gradient svgIDa, so a sheet that draws the two brings together two
        // gradients with the same id.
        const auto icon = [](std::string_view colour) {
            return join(R"({"body": "<linearGradient id='svgIDa'><stop stop-color=')", colour,
                        R"*('/></linearGradient><rect width='64' height='128' fill='url(#svgIDa)'/>"})*");
        };
        writeFile(folder.path() / "icons/package.json", R"({"version": "1"})");
        writeFile(folder.path() / "icons/icons.json",
                  join(R"({"icons": {"red-left": )", icon("#f00"), R"(, "blue-left": )", icon("#00f"), "}}"));
    }

    void draw(const std::string& content, const std::string& sheet = "sheet.svg") {
        writeFile(folder.path() / "sources" / sheet, "<svg viewBox='0 0 40 40'>" + content + "</svg>");
    }

    /// Returns the number of pictures made.
    std::size_t bake(const Values& tables = {}) {
        const Icons icons(folder.path() / "icons");
        const Library library(folder.path() / "sources", tables);
        // The asset folder's count comes to two for a picture, hence the halving.
        return AssetFolder(folder.path() / "baked").bake(planPictures(library, library.pictures(), icons)) / 2;
    }

    // The path starts at the baked folder, so the caller names the size folder too, as picture()
    // does with 1x.
    std::filesystem::path file(const std::string& output) const { return folder.path() / "baked" / output; }
    Baked picture(const std::string& name) const { return Baked(file("1x/" + name)); }

private:
    ScratchFolder folder;
};

} // namespace bake
