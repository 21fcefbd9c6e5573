/*
 * Copies a part of a sheet, and whatever it refers to, into a new SVG document and returns its
 * text. What is asked for by name goes through addAlone(), which shows it even if hidden; what is
 * merely met on the way down goes through addInPassing(), which may skip it. Both copy an
 * element's shell first and then its children. Attributes that point elsewhere lead through
 * idFor() back to addAlone(), so references are followed to any depth.
 */
#include "tools/bake/pictures/Composer.h"

#include <algorithm>

namespace bake {
namespace {

// Matching by prefix takes in fill-opacity, stroke-width and the like.
bool isPaint(std::string_view attribute) {
    return attribute.starts_with("fill") || attribute.starts_with("stroke") || attribute == "color" ||
           attribute == "line" || attribute == "dots";
}

// Not copied. Ids are given out afresh by idFor(), and the data- attributes are read from the
// source element, not from the copy.
bool isBookkeeping(std::string_view attribute) {
    return attribute == "id" || attribute.starts_with("data-") || attribute.starts_with("xmlns");
}

bool isRoot(Element element) { return element.parent().type() == pugi::node_document; }

// Climbs from the inner element. An element encloses itself; if the climb runs out at the top, the
// null element left over reads as false.
bool encloses(Element outer, Element inner) {
    while (inner && inner != outer) inner = inner.parent();
    return inner;
}

/// Whether pictures nested in an element are drawn with it.
enum class Nested { Left, Drawn };

// Holds a single document in the making. Use an object for one call of picture() or sheet(), as
// both append to the same root and share its ids.
class Composer {
public:
    Composer(const Library& library, const Box& box, glm::dvec2 size) : library(library) {
        root = appendMarkup(document,
                            join("<svg viewBox='", textOf(box), "' width='", size.x, "' height='", size.y, "'/>"));
        defs = root.append_child("defs");
    }

    std::string picture(const Part& part) {
        addPicture(part, root);
        return markupOf(root);
    }

    std::string sheet(const Part& part) {
        addChildren(part, addShell(part, root), Nested::Drawn);
        return markupOf(root);
    }

private:
    // Without a viewer the groups round the picture hand down paint but no transform, so it stays
    // in its own coordinates, the ones its box is given in.
    void addPicture(const Part& part, Element into) {
        addAlone(part, addAncestors({part.sheet, part.element.parent()}, {}, into), Nested::Left);
    }

    /// An element that is asked for by name: shown even if it is hidden, and over what its data-with lists.
    Element addAlone(const Part& part, Element into, Nested nested) {
        // A drawing that leads back to itself would recurse without end. The ids cannot stop that,
        // as a target is entered there only after it has been copied.
        if (std::ranges::count(underway, part.element) > 0) throw Mistake("a drawing contains itself");
        underway.push_back(part.element);
        Element copy = addShell(part, into);
        copy.remove_attribute("display");
        // Companions are added before the element's children and so lie beneath them. The word
        // "own" adds nothing here but lets nested pictures be drawn, and so does "all" on the
        // root, which has no siblings to show.
        for (const std::string& companion : listIn(part.element.attribute("data-with").value())) {
            if (companion == "own" || (companion == "all" && isRoot(part.element)))
                nested = Nested::Drawn;
            else
                addCompanion(companion, part, copy);
        }
        addChildren(part, copy, nested);
        underway.pop_back();
        return copy;
    }

    void addCompanion(const std::string& name, const Part& part, Element into) {
        if (name == "all") {
            for (const Element sibling : part.element.parent().children())
                if (sibling != part.element) addInPassing({part.sheet, sibling}, into, Nested::Drawn);
        } else {
            const Part companion = library.find(name, *part.sheet);
            // Groups that hold both the companion and the part add only paint. If the part is in
            // group A and the companion in group B inside A, the transform of B is applied and
            // that of A is not.
            const Element place = addAncestors({companion.sheet, companion.element.parent()}, part.element, into);
            addAlone(companion, place, name.find('#') == name.npos ? Nested::Left : Nested::Drawn);
        }
    }

    // Text and other nodes that are not elements are copied as they are. Hidden elements and
    // <defs> are left out, and so are pictures with a file of their own unless nested ones are to
    // be drawn.
    void addInPassing(const Part& part, Element into, Nested nested) {
        const Element element = part.element;
        if (element.type() != pugi::node_element) {
            into.append_copy(element);
            return;
        }
        const bool isHidden = element.attribute("display").value() == std::string_view("none");
        const bool isOwnPicture = nested == Nested::Left && element.attribute("data-file");
        if (!isHidden && !isOwnPicture && !is(element, "defs")) addChildren(part, addShell(part, into), nested);
    }

    void addChildren(const Part& part, Element into, Nested nested) {
        for (const Element child : part.element.children()) addInPassing({part.sheet, child}, into, nested);
    }

    /// Repeats the groups round an element. All hand down their paint; those that are not round `viewer` also place it.
    Element addAncestors(const Part& group, Element viewer, Element into) {
        if (group.element.type() != pugi::node_element) return into;
        // The recursion comes first, so the outermost group is made first and each inner one goes
        // into it. It ends at the document node, or at once for a null element.
        into = addAncestors({group.sheet, group.element.parent()}, viewer, into).append_child("g");
        const bool places = viewer && !encloses(group.element, viewer) && !isRoot(group.element);
        for (const auto attribute : group.element.attributes())
            if (places || isPaint(attribute.name())) addAttribute(attribute, *group.sheet, into);
        // A group that is hidden in the sheet must not hide what was asked for by name.
        into.remove_attribute("display");
        return into;
    }

    /// The element without its children.
    Element addShell(const Part& part, Element into) {
        const Element copy = into.append_child(isRoot(part.element) ? "g" : part.element.name());
        for (const auto attribute : part.element.attributes()) addAttribute(attribute, *part.sheet, copy);
        if (is(copy, "picture")) {
            // The shown picture becomes the content of the copy, so a change to it also changes
            // the composed text.
            const Part shown = library.find(required(copy, "name"), *part.sheet);
            set(copy, "box", textOf(shown.box()));
            set(copy, "natural", textOf(shown.size()));
            addPicture(shown, copy);
        }
        return copy;
    }

    // Both spellings of href become the plain one. In "url(#glow)" the bracket closes at 9, so the
    // five characters from 4 on, "#glow", are the reference.
    void addAttribute(pugi::xml_attribute attribute, const Sheet& sheet, Element to) {
        const std::string_view name = attribute.name(), value = attribute.value();
        if (name == "href" || name == "xlink:href")
            set(to, "href", "#" + idFor(value, sheet));
        else if (value.starts_with("url("))
            set(to, attribute.name(), "url(#" + idFor(value.substr(4, value.find(')') - 4), sheet) + ")");
        else if (!isBookkeeping(name))
            to.append_copy(attribute);
    }

    /// Brings what is referred to into the document. It gets a new id, as those of different sheets may clash.
    std::string idFor(std::string_view reference, const Sheet& from) {
        const Part target = library.find(reference, from);
        const Nested nested = reference.find('#') == reference.npos ? Nested::Left : Nested::Drawn;
        // The same target can be needed with and without its nested pictures, and these are two
        // different copies.
        const std::pair key(target.element, nested);
        if (!ids.contains(key)) {
            const Element copy = addAlone(target, defs, nested);
            // Numbered only after the copy is complete, because copying may bring in further
            // targets. If a gradient refers to another, the inner one becomes ref0 and the outer
            // one ref1; a number taken earlier would be 0 for both.
            const std::string id = join("ref", ids.size());
            set(copy, "id", id);
            ids[key] = id;
        }
        return ids[key];
    }

    const Library& library;
    pugi::xml_document document;
    Element root;
    Element defs;
    // Keyed by the element in its sheet, not by the copy.
    std::map<std::pair<Element, Nested>, std::string> ids;
    // The elements that addAlone() is in the middle of copying, innermost last.
    std::vector<Element> underway;
};

} // namespace

std::string composePicture(const Library& library, const Part& picture) {
    return Composer(library, picture.box(), picture.size()).picture(picture);
}

std::string composeSheet(const Library& library, const Sheet& sheet) {
    // The root is passed as a part too; addShell() turns it into a group within the new root.
    const Part whole{&sheet, sheet.drawing.document_element()};
    return Composer(library, whole.box(), whole.size()).sheet(whole);
}

} // namespace bake
