#pragma once

#include "game/music/RhymeScene.h"

#include <array>

namespace game {

/// Twinkle, Twinkle, Little Star: four stars dance in the night sky and keep changing places.
class Twinckle_LittleStar : public RhymeScene {
public:
    Twinckle_LittleStar();

private:
    void setStage() override;
    void Call_Star_Dancing();
    void Call_Star_Moving();

    std::array<Ref<Sprite>, 4> stars;
    int StarMoveStep = 1; ///< How many places on each star moves next. Four is no move at all.
};

} // namespace game
