/*
 * Runs a chosen fanfare on a screen and, for each burst that it calls for, lays a dark sheet over
 * the window with the burst just above it.
 */
#include "game/matching/CelebrationEffects.h"

#include "game/app/Fanfare.h"

namespace game::CelebrationEffects {
namespace {

struct DimmedBurst {
    int dimOpacity;
    float dimSeconds;
    float size;
    float seconds;
};

constexpr DimmedBurst CallPartical_11{.dimOpacity = 100, .dimSeconds = 2.5f, .size = 1.5f, .seconds = 2.7f};
constexpr DimmedBurst CallPartical_44{.dimOpacity = 160, .dimSeconds = 3, .size = 1, .seconds = 2};
constexpr DimmedBurst CallPartical_55{.dimOpacity = 180, .dimSeconds = 3, .size = 1, .seconds = 2.8f};

void celebrate(SceneLayer& screen, Fanfare which, DimmedBurst look) {
    // The action outlives this call, so the look is copied. The screen is held by reference and
    // runs the action itself.
    screen.run(fanfare(which, [&screen, look](const std::string& definition, Vec2 design) {
        const Ref<Sprite> DimOverlay = screen.addBackdrop("Black_Screen.png", 5000);
        DimOverlay->opacity = look.dimOpacity;
        // Each burst brings its own sheet, which must remove itself once faded or they would pile
        // up. Sheets that overlap in time darken the window further.
        DimOverlay->run(sequence(fadeOut(look.dimSeconds), removeSelf()));
        burst(screen, definition,
              {.at = screen.GetPositionMin(design), .scale = look.size * screen.MinScale, .z = 5010}, look.seconds);
    }));
}

} // namespace

void CallPartical_1(SceneLayer& screen) { celebrate(screen, Fanfare::Applause, CallPartical_11); }
void CallPartical_4(SceneLayer& screen) { celebrate(screen, Fanfare::Shower, CallPartical_44); }
void CallPartical_5(SceneLayer& screen) { celebrate(screen, Fanfare::Explosion, CallPartical_55); }

} // namespace game::CelebrationEffects
