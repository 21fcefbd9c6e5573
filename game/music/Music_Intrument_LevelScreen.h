#pragma once

#include "game/app/SceneLayer.h"

namespace game {

/// The picker of the seven instruments.
class Music_Intrument_LevelScreen : public SceneLayer {
private:
    bool setUp() override;
    void TouchOnSprite() override;

    Ref<Sprite> Background;
    Ref<Sprite> HomeButton;
    Ref<Sprite> RateButton;
    std::vector<Ref<Sprite>> InstrumentIcons;
};

} // namespace game
