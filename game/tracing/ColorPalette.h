#pragma once

#include "game/app/SceneLayer.h"

#include <array>
#include <optional>

namespace game {

/// The ten colour icons of tracing and painting. The choice lives in `Color_Index`, so it carries over between screens.
class ColorPalette {
public:
    static constexpr int ColorCount = 10;

    /// Builds the standard palette, with its plate at that design point. A tap on it says the colour's name.
    void addPlate(SceneLayer& screen, Vec2 design);

    /// Builds the letter screen's palette: no plate, a pencil's sound for every icon, and turquoise in place of black.
    void addLooseIcons(SceneLayer& screen);

    /// Chooses the colour whose icon is at that point of the window. False if there is none.
    bool select(Vec2 windowPoint);

    /// The chosen colour; none while `Color_Index` is outside 1 to 10.
    std::optional<Color> PaletteColor() const;

    Ref<Sprite> PalettePlate; ///< Null for loose icons.

private:
    float restScale = 1;
    std::array<Ref<Sprite>, ColorCount> ColorIcon;
};

} // namespace game
