/*
 * Shows ten colour icons, on a plate or loose on the screen, and turns a tap into the colour to
 * draw with. select stores the icon's number in Color_Index, and PaletteColor reads it back. A
 * null PalettePlate marks the loose kind and changes the sound, the press and the black. One of
 * the two add methods must run before select, which reads the icons.
 */
#include "game/tracing/ColorPalette.h"

#include "game/app/Progress.h"

namespace game {
namespace {

struct Swatch {
    Color color;
    const char* spokenName;
};

constexpr std::array<Swatch, ColorPalette::ColorCount> Swatches{{
    {{0, 24, 255}, "blueColor.mp3"},
    {{197, 0, 255}, "purpleColor.mp3"},
    {{254, 0, 0}, "redColor.mp3"},
    {{13, 254, 1}, "greenColor.mp3"},
    {{255, 180, 0}, "orangeColor.mp3"},
    {{255, 0, 240}, "pinkColor.mp3"},
    {{255, 234, 1}, "yellowColor.mp3"},
    {{105, 52, 10}, "brownColor.mp3"},
    {{85, 85, 85}, "grayColor.mp3"},
    {{0, 0, 0}, "blackColor.mp3"},
}};

constexpr Color BlackOnChalkboard{3, 233, 247};

/// Two columns of five, each filled from the top.
Vec2 iconPlace(int icon, Vec2 first, Vec2 pitch) {
    // Icon 7 on the plate is in column 1, third from the top: 57 + 105 = 162 across and 500 - 2 *
    // 108 = 284 up.
    const int column = icon / 5;
    return first + pitch * Vec2(column, -(icon % 5));
}

std::string iconPicture(int icon) { return numbered("Color_Icon_%d.png", icon + 1); }

} // namespace

void ColorPalette::addPlate(SceneLayer& screen, Vec2 design) {
    PalettePlate = screen.place("COLORPALETTE.png", design, 0.85f);
    for (int icon = 0; icon < ColorCount; ++icon)
        ColorIcon[icon] = PalettePlate->addSprite(iconPicture(icon), {.at = iconPlace(icon, {57, 500}, {105, 108})});
}

void ColorPalette::addLooseIcons(SceneLayer& screen) {
    // Loose icons have no scaled plate above them, so they rest at MinScale and not at 1.
    restScale = screen.MinScale;
    for (int icon = 0; icon < ColorCount; ++icon)
        ColorIcon[icon] = screen.place(iconPicture(icon), iconPlace(icon, {925, 485}, {110, 110}));
}

bool ColorPalette::select(Vec2 windowPoint) {
    for (int icon = 0; icon < ColorCount; ++icon) {
        Sprite& sprite = *ColorIcon[icon];
        if (!sprite.windowBox().contains(windowPoint)) continue;

        CallSound(PalettePlate ? Swatches[icon].spokenName : "Pencil_Up.mp3");
        sprite.stopActions();
        // A second tap during the pulse would otherwise start from a half-pressed size.
        sprite.scale = restScale;
        sprite.run(pressPulse(restScale, PalettePlate ? 0.9f : 0.85f));
        Color_Index = icon + 1;
        return true;
    }
    return false;
}

std::optional<Color> ColorPalette::PaletteColor() const {
    if (Color_Index < 1 || Color_Index > ColorCount) return std::nullopt;
    const Color color = Swatches[Color_Index - 1].color;
    return color == Black && !PalettePlate ? BlackOnChalkboard : color;
}

} // namespace game
