#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct Picture;

struct Font {
    std::string file; ///< A TrueType file among the assets.
    float size = 0;   ///< The em, in the label's units.

    /// The width and height of one line of text.
    Vec2 measure(const std::string& line) const;
};

/// Text in the colour of its tint, with its lines centred. It is set anew for the size at which it is drawn.
class Label : public Node {
public:
    /// With a wrap width the label is that wide, and longer lines break between words.
    Label(const std::string& text, Font face, float wrapAt = 0);

    const std::string& text() const { return content; }
    void setText(const std::string& text);
    const Font& font() const { return typeface; }
    Vec2 size() const override { return extent; }

private:
    struct Line {
        std::string text;
        mutable std::shared_ptr<const Picture> picture;
    };

    void paint(Painter& painter, const Transform& toTarget) const override;
    void releaseOwnPixels() override;
    void addParagraph(const std::string& paragraph);

    Font typeface;
    float wrapWidth;
    std::string content;
    std::vector<Line> lines;
    Vec2 extent{};
    mutable int pixelsPerEm = 0; ///< Of the lines' pictures.
};

} // namespace engine
