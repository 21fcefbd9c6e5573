/*
 * Builds a reward as a sequence of sounds and bursts that the caller runs. Bursts go through the
 * caller's callback, so each screen decides how to show them.
 */
#include "game/app/Fanfare.h"

#include "engine/actions/Actions.h"

namespace game {

Action fanfare(Fanfare which, const FanfareBurst& showBurst) {
    const auto burst = [&](const char* definition, Vec2 design) {
        // Copies `showBurst` into the action, which may run long after this function has returned.
        return call([=] { showBurst(definition, design); });
    };
    switch (which) {
    case Fanfare::Applause:
        return sequence(playSound("Claping.mp3"), burst("endPart.plist", {770, 270}),
                        burst("endPart.plist", {300, 370}));
    case Fanfare::Sparkle:
        return sequence(playSound("LEVEL COMPLETE SPARKLE_COMMON.mp3"),
                        burst("successSparkle_fullScreen.plist", {718, 320}),
                        burst("successSparkle_fullScreen.plist", {418, 320}));
    case Fanfare::Shower:
        return sequence(playSound("Stack_Complete.mp3"), burst("bg.plist", {568, 320}), wait(0.6f),
                        playSound("test4.mp3"));
    // Leaves the switch for the shared return below, which gives the function a result after the
    // switch.
    case Fanfare::Explosion: break;
    }
    return sequence(burst("explosion_3.plist", {568, 320}), playSound("random_effect_sparkle.mp3"));
}

} // namespace game
