/*
 * Breaks text into lines and draws each as a picture of white lettering, tinted. `setText` does
 * the measuring in the label's own units, so the layout does not depend on the zoom. `paint` only
 * picks a resolution, fetches new lettering when the old no longer fits, and scales it back to the
 * layout.
 */
#include "engine/scene/Label.h"

#include "engine/Stage.h"
#include "engine/render/Painter.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace engine {

Vec2 Font::measure(const std::string& line) const {
    Vec2 extent{};
    stage().assets.open(file, [&](const std::string& path) { extent = stage().imaging().measure(path, size, line); });
    return extent;
}

Label::Label(const std::string& text, Font face, float wrapAt) : typeface(std::move(face)), wrapWidth(wrapAt) {
    setText(text);
}

void Label::setText(const std::string& text) {
    content = text;
    lines.clear();
    pixelsPerEm = 0;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) addParagraph(paragraph);

    // The wrap width is only a minimum: a single word wider than that still widens the label.
    extent = {wrapWidth, 0};
    for (const Line& line : lines) {
        const Vec2 measured = typeface.measure(line.text);
        extent = {std::max(extent.x, measured.x), extent.y + measured.y};
    }
}

void Label::addParagraph(const std::string& paragraph) {
    if (wrapWidth <= 0) {
        lines.push_back({paragraph});
        return;
    }
    // Pushed before any word is read, so that a blank paragraph keeps its line and `lines.back()`
    // is valid.
    lines.emplace_back();
    std::istringstream words(paragraph);
    for (std::string word; words >> word;) {
        std::string& line = lines.back().text;
        if (line.empty())
            line = word;
        else if (typeface.measure(line + ' ' + word).x <= wrapWidth)
            line += ' ' + word;
        else
            lines.push_back({word});
    }
}

// The lines are set anew when the label is next drawn.
void Label::releaseOwnPixels() {
    for (Line& line : lines) line.picture = nullptr;
    pixelsPerEm = 0;
}

void Label::paint(Painter& painter, const Transform& toTarget) const {
    constexpr float LargestEm = 512;
    const float zoom = std::max(glm::length(Vec2(toTarget[0])), glm::length(Vec2(toTarget[1])));
    const int wanted = static_cast<int>(std::ceil(std::min(typeface.size * zoom, LargestEm)));
    if (wanted < 1) return;

    // Somewhat too large is still crisp, which spares a pulsing label from being set on every frame.
    if (wanted > pixelsPerEm || wanted * 3 < pixelsPerEm * 2) {
        // With pictures at 30, wanted sizes from 20 to 30 keep them; 19 gives 57 < 60 and sets
        // them anew. The 0 left by `setText` or a release forces this too.
        pixelsPerEm = wanted;
        for (const Line& line : lines) line.picture = stage().pictures.lettering(typeface.file, wanted, line.text);
    }

    const float lineHeight = extent.y / static_cast<float>(lines.size());
    // Up is positive, so the first line is the highest: three lines in a height of 60 have their
    // middles at 50, 30 and 10.
    Vec2 middle(extent.x / 2, extent.y - lineHeight / 2);
    for (const Line& line : lines) {
        // From pixels back to units: a picture 90 wide, set at 30 to the em for a font of size 20,
        // spans 60.
        const Vec2 size = line.picture->size * typeface.size / static_cast<float>(pixelsPerEm);
        painter.drawPicture(*line.picture, toTarget, {middle - size / 2.0f, size}, premultiplied(tint, opacity));
        middle.y -= lineHeight;
    }
}

} // namespace engine
