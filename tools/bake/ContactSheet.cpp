/*
 * Lays out labelled pictures and icons in rows, builds an SVG page from them and renders it to one
 * image. Layout is tried repeatedly with smaller limits until the page is low enough, and only
 * then is any markup made. Picture files are scaled and embedded as data, while icons are named in
 * shorthand that is resolved against the icon set at the end. Boxes and exhibits correspond by
 * index, so both must keep the same order.
 */
#include "tools/bake/ContactSheet.h"

#include "tools/bake/pictures/Image.h"
#include "tools/bake/pictures/Lettering.h"
#include "tools/bake/pictures/Shorthand.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <glm/common.hpp>

namespace bake {
namespace {

constexpr double PageWidth = 1600;
constexpr double ComfortableHeight = 1300;
constexpr double SmallestExhibit = 120;
constexpr double Gap = 10;
constexpr double LabelSize = 14;
constexpr double LabelHeight = 22;

/// The picture at the size at which it is shown, as a URL that holds its data.
std::string embedded(const std::filesystem::path& file, glm::ivec2 size) {
    // `false` lets the picture take exactly this size. Its proportions were kept when the size was
    // worked out, up to rounding.
    g_autoptr(GdkPixbuf) picture = gdk_pixbuf_new_from_file_at_scale(file.c_str(), size.x, size.y, false, nullptr);
    g_autofree gchar* png = nullptr;
    gsize length = 0;
    gdk_pixbuf_save_to_buffer(picture, &png, &length, "png", nullptr, "compression", "1", nullptr);
    g_autofree gchar* text = g_base64_encode(reinterpret_cast<const guchar*>(png), length);
    return join("data:image/png;base64,", text);
}

} // namespace

struct ContactSheet::Layout {
    std::vector<Box> boxes;
    glm::dvec2 size{};
};

void ContactSheet::addFile(const std::string& label, const std::filesystem::path& file, int density) {
    glm::ivec2 pixels{};
    if (!gdk_pixbuf_get_file_info(file.c_str(), &pixels.x, &pixels.y)) throw Mistake(file.string() + " is no picture");
    // Divides integers, so 101 pixels at density 2 count as 50 units.
    const glm::dvec2 size = pixels / density;
    exhibits.push_back({join(label, " ", size.x, "x", size.y), size, file});
}

// The empty path marks an icon. Its label must stay the bare name, since it is used to look the
// icon up.
void ContactSheet::addIcon(const std::string& name) { exhibits.push_back({name, glm::dvec2(Icons::Side / 2), {}}); }

ContactSheet::Layout ContactSheet::arrange(double zoom, double largestSide) const {
    Layout layout;
    glm::dvec2 pen(Gap);
    for (const Exhibit& exhibit : exhibits) {
        // The zoom applies unless the longer side would pass the limit. With zoom 2 and limit
        // 1580, 100x50 becomes 200x100, but 1000x500 is scaled by 1.58 to 1580x790.
        const double scale = std::min(zoom, largestSide / std::max(exhibit.size.x, exhibit.size.y));
        const glm::dvec2 size = glm::ceil(exhibit.size * scale);
        // A cell is at least as wide as its label, so that neighbouring labels do not overlap.
        const double width = std::ceil(std::max(size.x, letter(exhibit.label, LabelSize).ink.size.x));
        // A new row starts below the lowest cell so far, whose gap is already part of the layout's
        // height.
        if (pen.x + width + Gap > PageWidth) pen = {Gap, layout.size.y};
        layout.boxes.push_back({pen + glm::dvec2(0, LabelHeight), size});
        layout.size = glm::max(layout.size, pen + glm::dvec2(width, LabelHeight + size.y) + Gap);
        pen.x += width + Gap;
    }
    return layout;
}

void ContactSheet::save(const std::filesystem::path& file) const {
    double side = PageWidth - 2 * Gap;
    Layout layout = arrange(2, side);
    // The first try at zoom 2 is kept if it is low enough. Otherwise the zoom drops to 1.5 and the
    // side shrinks by a tenth each time: 1580, 1422, and so on to 612, then 551, where the zoom
    // becomes 1. At the smallest side the loop gives up, and the page may stay taller.
    for (; layout.size.y > ComfortableHeight && side > SmallestExhibit; side *= 0.9)
        layout = arrange(side > 600 ? 1.5 : 1, side);

    pugi::xml_document document;
    const Element page =
        appendMarkup(document, join("<svg width='", layout.size.x, "' height='", layout.size.y, "'/>"));
    appendMarkup(page, join("<rect width='", layout.size.x, "' height='", layout.size.y, "' fill='white'/>"));
    for (std::size_t i = 0; i < exhibits.size(); ++i) {
        const Exhibit& exhibit = exhibits[i];
        const auto [corner, size] = layout.boxes[i];
        const std::string extent = join(" width='", size.x, "' height='", size.y, "'");
        const Element cell =
            appendMarkup(page, join("<g x='", corner.x, "' y='", corner.y, "'><rect fill='#c5d3e0'", extent, "/></g>"));
        // The label is set as text rather than joined into the markup, so it may hold characters
        // such as `<` or `&`. A negative y puts it in the strip that the layout left above the
        // box.
        appendMarkup(cell, join("<text y='-10' text-anchor='start' size='", LabelSize, "'/>")).text() =
            exhibit.label.c_str();
        if (exhibit.file.empty())
            appendMarkup(cell, join("<icon name='", exhibit.label, "' x='", size.x / 2, "' y='", size.y / 2, "' size='",
                                    size.x, "'/>"));
        else
            appendMarkup(cell, join("<image href='", embedded(exhibit.file, size), "'", extent, "/>"));
    }
    Image::render(toPlainSvg(markupOf(page), icons), 1).save(file);
}

} // namespace bake
