#pragma once

#include "game/app/SceneLayer.h"

namespace game {

/// The home button, and three more that fan out with it from a toggle.
/// The toggle is parked far outside the window, so a child only ever meets the home button.
class FanMenu {
public:
    struct Layout {
        Vec2 origin; ///< A design point.
        Vec2 step;   ///< From one item to the next.
        const char* toggleSound;
        bool toggleOpens = true;
    };

    FanMenu(SceneLayer& owner, const Layout& fan);

    /// Answers a touch that began at this point of the layer. False if it is on none of the buttons.
    bool press(Vec2 point);

private:
    void MenuAnimation();
    void pulse(Node& button) const;
    Vec2 stop(int steps) const;

    SceneLayer& screen;
    Layout layout;
    Ref<Sprite> toggle;
    Ref<Sprite> home;
    Ref<Sprite> spare;
    Ref<Sprite> rate;
    Ref<Sprite> share;
    bool open = false;
};

} // namespace game
