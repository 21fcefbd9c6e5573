/*
 * Turns a line of text into SVG path data by reading glyph outlines from one font file through
 * FreeType. letter() loads the characters one by one in font units, and FreeType hands each
 * segment of an outline to draw(), which passes the points on to the Pen. The Pen scales them,
 * writes them down and widens the bounds of the ink, while letter() moves it along between glyphs.
 */
#include "tools/bake/pictures/Lettering.h"

#include "tools/bake/Recipe.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <glib.h>
#include <glm/common.hpp>

#include <limits>
#include <memory>

namespace bake {
namespace {

class Font {
public:
    Font() {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        // Owned before the face is opened, so that the throw below still closes the library.
        library.reset(opened);
        if (FT_New_Face(opened, LetteringFont.c_str(), 0, &face) != 0)
            throw BakeError(LetteringFont, "the font is missing: run tools/setup.sh");
    }

    double unitsPerEm() const { return face->units_per_EM; }

    /// In font units, and valid until the next call.
    FT_GlyphSlot glyph(gunichar character) {
        const FT_UInt index = FT_Get_Char_Index(face, character);
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0)
            throw Mistake(join("the font has no character number ", character));
        return face->glyph;
    }

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    FT_Face face = nullptr; ///< Owned by the library.
};

struct Pen {
    double scale;
    double advance = 0;
    std::string path;
    glm::dvec2 least{std::numeric_limits<double>::max()};
    glm::dvec2 most{std::numeric_limits<double>::lowest()};

    void add(const FT_Vector& vector) {
        // FreeType's y grows upwards and SVG's downwards. At size 20 with 1000 units to the em,
        // (500, 700) after an advance of 600 becomes (22, -14).
        const glm::dvec2 point = glm::dvec2(advance + vector.x, -vector.y) * scale;
        path += textOf(point) + ' ';
        least = glm::min(least, point);
        most = glm::max(most, point);
    }
};

template <char Command, typename... Points>
int draw(const Points*... points, void* user) {
    Pen& pen = *static_cast<Pen*>(user);
    pen.path += Command;
    (pen.add(*points), ...);
    // Anything but zero would make FreeType stop the outline here.
    return 0;
}

constexpr FT_Outline_Funcs Drawing{
    .move_to = draw<'M', FT_Vector>,
    .line_to = draw<'L', FT_Vector>,
    .conic_to = draw<'Q', FT_Vector, FT_Vector>,
    .cubic_to = draw<'C', FT_Vector, FT_Vector, FT_Vector>,
};

} // namespace

Lettering letter(const std::string& text, double size) {
    // A FreeType face holds one current glyph, so threads cannot share it without a lock.
    thread_local Font font;
    Pen pen{.scale = size / font.unitsPerEm()};
    for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
        const FT_GlyphSlot glyph = font.glyph(g_utf8_get_char_validated(at, -1));
        FT_Outline_Decompose(&glyph->outline, &Drawing, &pen);
        // Stays in font units, because Pen::add() scales it together with the point.
        pen.advance += glyph->metrics.horiAdvance;
    }
    // Spaces move the pen but draw nothing, so a text of spaces fails here too, before its unset
    // bounds are used.
    if (pen.path.empty()) throw Mistake("a <text> is empty");
    return {pen.path, {pen.least, pen.most - pen.least}, font.glyph('H')->metrics.height * pen.scale};
}

} // namespace bake
