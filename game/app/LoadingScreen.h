#pragma once

#include "game/app/SceneLayer.h"

namespace game {

/// A splash with the pulsing title, which opens the title screen. No screen leads to it.
class LoadingScreen : public SceneLayer {
    bool setUp() override;
    void OnBackKey() override {}
    static void CallMainMenu();

    Ref<Sprite> Background;
    Ref<Sprite> Title;
};

} // namespace game
