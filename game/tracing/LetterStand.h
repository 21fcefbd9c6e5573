#pragma once

#include "engine/scene/Label.h"
#include "game/app/SceneLayer.h"

#include <array>
#include <optional>

namespace game {

/// The swinging letter tiles under the chalkboard, between two arrows. It shows the group of the alphabet in `NEXT`.
class LetterStand {
public:
    static constexpr int GroupSize = 6;
    static constexpr int GroupCount = 5;

    /// Letters count from 1 (A), and so do the groups.
    static int firstLetterOf(int group) { return (group - 1) * GroupSize + 1; }
    static bool isGroup(int group) { return group >= 1 && group <= GroupCount; }

    void addTo(Node& board, const Font& font);

    /// Starts the tiles' swing, each a little after the one before.
    void TextStandRotation();

    /// Lays the tiles out for the group. `NEXT` must be one.
    void show();

    /// Lets the tiles' letters grow from nothing.
    void popLetters();

    /// The step in `NEXT` that the arrow at a point of the board asks for: 1, -1, or 0 where there is no arrow.
    int arrowAt(Vec2 point) const;

    /// The tile at a point of the board, counted from 0.
    std::optional<int> tileAt(Vec2 point) const;

private:
    Ref<Sprite> StandNextArrow, StandPrevArrow;
    std::array<Ref<Sprite>, GroupSize> StandTile;
    std::array<Ref<Label>, GroupSize> StandLabel;
};

} // namespace game
