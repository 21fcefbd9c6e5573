#pragma once

#include "tools/bake/pictures/Icons.h"

#include <glm/vec2.hpp>

namespace bake {

/// Labelled pictures in rows, each on a plate of its own size, for an artist to look over.
class ContactSheet {
public:
    explicit ContactSheet(const Icons& icons) : icons(icons) {}

    /// Adds a picture file, of which `density` pixels make one design unit.
    void addFile(const std::string& label, const std::filesystem::path& file, int density);
    void addIcon(const std::string& name);

    /// Enlarges a few small pictures, and shrinks many or large ones, to fill about a screen.
    void save(const std::filesystem::path& file) const;

private:
    struct Exhibit {
        std::string label;
        glm::dvec2 size;
        std::filesystem::path file; ///< None for an icon, whose name is its label.
    };
    struct Layout;

    Layout arrange(double zoom, double largestSide) const;

    const Icons& icons;
    std::vector<Exhibit> exhibits;
};

} // namespace bake
