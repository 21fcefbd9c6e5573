/*
 * Turns the shorthand elements of a composed picture into plain SVG. The markup is parsed into a
 * document, a Rewriter walks the elements and changes them in place, and the result is printed
 * again. What several elements may refer to goes into a defs element at the end of the root.
 * Shorthand attributes are mostly read with take, which also removes them from the output.
 */
#include "tools/bake/pictures/Shorthand.h"

#include "tools/bake/pictures/Curve.h"
#include "tools/bake/pictures/Effects.h"
#include "tools/bake/pictures/Lettering.h"
#include "tools/bake/pictures/Paint.h"
#include "tools/bake/pictures/Palette.h"
#include "tools/bake/pictures/Placement.h"

#include <limits>

namespace bake {
namespace {

constexpr double Unlimited = std::numeric_limits<double>::infinity();

/// Shields a finished drawing from the paint of the place where it is shown.
constexpr auto FreshPaint = "fill='#000' stroke='none' stroke-width='1' stroke-dasharray='none'";

class Rewriter {
public:
    Rewriter(Element root, const Icons& icons) : definitions(root.append_child("defs")), icons(icons) {}

    void rewrite(Element element) {
        // The list is made before the element gains generated children, so those are not rewritten
        // in turn.
        const std::vector<Element> children = childrenOf(element);
        resolvePlacement(element);
        if (is(element, "text")) rewriteText(element);
        resolvePaint(element, definitions);
        // Children come first, so a picture moves content that is already rewritten, and masks and
        // effects are applied to finished shapes.
        for (const Element child : children) rewrite(child);

        if (is(element, "icon")) rewriteIcon(element);
        if (is(element, "picture")) rewritePicture(element);
        if (is(element, "curve")) rewriteCurve(element);
        if (is(element, "cutout") || is(element, "inside") || is(element, "clip")) applyMask(element, definitions);

        // Whoever refers to the element means it with its effects.
        const Element outermost = applyEffects(element, definitions);
        if (const auto id = take(element, "id")) set(outermost, "id", *id);
    }

private:
    void rewriteIcon(Element icon) {
        // Caps and joins are set here as well, because the icon would otherwise inherit the round
        // ones of the root.
        const Element body =
            definitions.shared(join("<g ", FreshPaint, " stroke-linecap='butt' stroke-linejoin='miter'>",
                                    icons.markup(required(icon, "name")), "</g>"));
        const double size = takeNumber(icon, "size", Icons::Side);
        // Scaling applies before the shift, so a coordinate p lands on p * size / Side - size / 2,
        // and the range from 0 to Side ends up centred on the origin.
        appendMarkup(icon, join("<use href='", hrefOf(body), "' transform='translate(", glm::dvec2(-size / 2),
                                ") scale(", size / Icons::Side, ")'/>"));
        icon.set_name("g");
    }

    void rewritePicture(Element picture) {
        // Both box and natural are read without a test, so a picture has to arrive with them.
        const Box box = boxIn(*take(picture, "box"));
        const glm::dvec2 natural = pointsIn(*take(picture, "natural")).front();
        const double side = takeNumber(picture, "size", Unlimited);
        // The tighter limit decides, and "size" stands in for a missing width or height. A natural
        // size of 200 by 100 within 50 by 50 gives min(0.25, 0.5), so 50 by 25. Without limits the
        // result is infinite, and the natural size is kept.
        const double fit =
            std::min(takeNumber(picture, "width", side) / natural.x, takeNumber(picture, "height", side) / natural.y);
        const glm::dvec2 size = natural * (fit == Unlimited ? 1 : fit);

        // Listed before the view is appended, which would otherwise be told to move into itself.
        const std::vector<Element> content = childrenOf(picture);
        const Element frame =
            definitions.shared(join("<clipPath><rect x='", box.corner.x, "' y='", box.corner.y, "' width='", box.size.x,
                                    "' height='", box.size.y, "'/></clipPath>"));
        // The centre of the box moves to the origin and is then scaled. The clip applies within
        // the group's own transform, so its rectangle is given in the coordinates of the box.
        Element view =
            appendMarkup(picture, join("<g ", FreshPaint, " clip-path='", urlOf(frame), "' transform='scale(",
                                       size / box.size, ") translate(", -box.centre(), ")'/>"));
        for (const Element child : content) view.append_move(child);
        picture.set_name("g");
    }

    static void rewriteCurve(Element curve) {
        const bool closed = take(curve, "closed").has_value();
        const double corner = takeNumber(curve, "corner", 180);
        std::string path;
        // Each stretch between semicolons becomes a curve of its own, and all of them share one
        // path.
        for (const std::string& stroke : split(required(curve, "points"), ";"))
            path += curveThrough(pointsIn(stroke), closed, corner);
        set(curve, "d", path);
        curve.set_name("path");
    }

    static void rewriteText(Element text) {
        const std::string words = text.text().get();
        // The inner call runs first, so font-size is removed even where "size" wins.
        const double size = takeNumber(text, "size", takeNumber(text, "font-size", 40));
        // Text is only ever made smaller: ink 125 wide with a fit of 100 gives 0.8, so size 40
        // becomes 32. It is then lettered anew at that size.
        const double shrink = std::min(1.0, takeNumber(text, "fit", Unlimited) / letter(words, size).ink.size.x);
        const Lettering lettering = letter(words, size * shrink);

        const std::string anchor = take(text, "text-anchor").value_or("middle");
        const double share = anchor == "start" ? 0 : anchor == "end" ? 1 : 0.5;
        // This point of the lettering is moved to the origin. Ink that starts at -2 and is 100
        // wide has its middle at 48. Since y runs down, half the height of the capitals above the
        // baseline is negative.
        const glm::dvec2 origin(lettering.ink.corner.x + share * lettering.ink.size.x,
                                take(text, "middle") == "ink" ? lettering.ink.centre().y
                                                              : -lettering.capitalHeight / 2);
        const std::string shape = join("<path transform='translate(", -origin, ")' d='", lettering.outline, "'/>");

        text.remove_children();
        text.set_name("g");
        // A stroke is crisper and faster than the general outline effect.
        if (const auto outline = take(text, "outline")) {
            const std::vector<std::string> rim = split(*outline);
            if (rim.size() != 2) throw Mistake("an outline is a colour and a width, not " + inQuotes(*outline));
            // This copy goes in first, so the lettering covers the inner half of its stroke. That
            // is why the width is doubled: an outline of 3 with "fat" at 1 needs a stroke of 8.
            const Element under = appendMarkup(text, shape);
            set(under, "stroke", colourOf(rim[0]));
            set(under, "stroke-width", textOf(2 * (numberIn(rim[1]) + numberOr(text, "fat", 0))));
        }
        appendMarkup(text, shape);
    }

    Definitions definitions;
    const Icons& icons;
};

} // namespace

std::string toPlainSvg(const std::string& composed, const Icons& icons) {
    pugi::xml_document document;
    const Element root = appendMarkup(document, composed);
    // Taken before the Rewriter appends its defs, which are thereby left out of the walk.
    const std::vector<Element> content = childrenOf(root);
    Rewriter rewriter(root, icons);
    for (const Element element : content) rewriter.rewrite(element);

    set(root, "xmlns", "http://www.w3.org/2000/svg");
    set(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    set(root, "stroke-linecap", "round");
    set(root, "stroke-linejoin", "round");
    return markupOf(root);
}

} // namespace bake
