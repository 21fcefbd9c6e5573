#pragma once

#include "game/app/Puppet.h"
#include "game/laptop/LaptopBoard.h"

namespace game {

/// The animal keyboard: each key brings a moving animal that calls and says its name. Animals are numbered from 1.
class Animal_Sound_Learn : public LaptopBoard {
    bool setUp() override;
    void TouchOnSprite() override;
    void onTouchEnded(const Touch& touch) override;

    void Call_Animal_Animation(int animal);
    void Call_Animal_Bridging(int animal);
    void Call_Animal_Tap(int animal);
    void Call_Horse();

    int CurrentAnimal = 1;
    int HorseLegStep = 1;     ///< Which of its four legs the horse kicks next.
    Ref<Sprite> AnimalHolder; ///< Transparent. Its box is where the animal can be tapped.
    Puppet puppet;
};

} // namespace game
