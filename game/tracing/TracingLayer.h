#pragma once

#include "engine/scene/Label.h"
#include "game/tracing/ColorPalette.h"

namespace game {

/// What the four tracing screens have in common.
class TracingLayer : public SceneLayer {
protected:
    static constexpr const char* LabelFont = "Arial Bold.ttf";
    static constexpr int CountingMode = 5; ///< The `Level_Index` of the board that the numbers are reached from.

    /// A sprite at a centred design point, `size` times `MinScale` large.
    Ref<Sprite> placeCentred(const std::string& picture, Vec2 design, float size = 1, int z = 0);
    std::vector<Vec2> allCentred(std::vector<Vec2> design) const;

    /// One of the numbers along the bottom edge.
    Ref<Label> addNumberLabel(int number, float designX, int z);

    /// The place in the row of the first label that the last touch began on.
    std::optional<int> touchedLabel(const std::vector<Ref<Label>>& labels) const;

    /// The dip and the sound of the button that leaves the screen.
    void pressExitButton(Node& button) const;

    ColorPalette palette;
};

} // namespace game
