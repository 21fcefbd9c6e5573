#pragma once

#include "game/app/SceneLayer.h"

namespace game {

/// The picker of the eight hexagon puzzles.
class Hexa_Level_Screen : public SceneLayer {
    bool setUp() override;
    void TouchOnSprite() override;

    Ref<Sprite> HomeButton;
    std::vector<Ref<Sprite>> LevelIcons;
};

} // namespace game
