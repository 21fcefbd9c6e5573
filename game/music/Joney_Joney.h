#pragma once

#include "game/app/Puppet.h"
#include "game/music/RhymeScene.h"

namespace game {

/// Johny Johny Yes Papa: a boy goes through four poses while his toy car drives to and fro behind him.
class Joney_Joney : public RhymeScene {
public:
    Joney_Joney();

private:
    void setStage() override;
    void addToyCar();

    /// Takes pose 1 to 4, and in time the one after it.
    void Animation(int pose);

    Puppet BoyRig;
};

} // namespace game
