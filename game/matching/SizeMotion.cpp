/*
 * Turns tables indexed by size into endless actions and starts them on a sprite. Travel and
 * turning run side by side as separate actions, so their periods need not match. No function here
 * stops earlier actions; the caller has to, or old and new movements would pull at the sprite
 * together.
 */
#include "game/matching/SizeMotion.h"

#include "game/matching/Gestures.h"

namespace game::SizeMotion {
namespace {

/// To and fro between two offsets, in window pixels.
struct Lap {
    Vec2 out;
    float outSeconds;
    float backX;
    float backSeconds;
};

struct Turn {
    float degrees;
    float seconds;
};

struct Swing {
    float pauseBefore;
    float pauseAfter;
};

constexpr Lap TubLaps[]{{{50, 0}, 2, -50, 1.5f}, {{50, 0}, 1.85f, -50, 1.75f}, {{50, 0}, 2.15f, -50, 1.7f}};
constexpr Lap BowlLaps[]{{{30, 0}, 3, -30, 2.5f}, {{40, 0}, 2.8f, -40, 2.6f}, {{35, 0}, 2.9f, -35, 2.9f}};
constexpr Lap PondLaps[]{{{80, 25}, 3.5f, -70, 2.8f}, {{70, 45}, 3.8f, -70, 2.9f}, {{-70, 45}, 2.8f, 70, 3.2f}};
constexpr Swing Swings[]{{0, 2.5f}, {0.5f, 1.8f}, {0.6f, 1.95f}};
// Every row adds up to 0 degrees, as in 7 - 7 - 7 + 7, or the fish would tilt further with each
// pass.
constexpr Turn FishRocking[][4]{
    {{7, 1}, {-7, 1}, {-7, 1}, {7, 0.85f}},
    {{-7, 1.1f}, {7, 1.2f}, {-7, 1}, {7, 0.85f}},
    {{-7, 1.1f}, {7, 1.1f}, {-7, 1.05f}, {7, 0.95f}},
};

/// The pictures look to the right, and an animal always looks where it is going.
void swimLaps(Sprite& animal, Vec2 centre, const Lap& lap) {
    const bool leftFirst = lap.out.x < 0;
    animal.flippedX = leftFirst;
    // Only the first leg starts at the animal's own place. The medium duck covers 50 pixels in its
    // first 2 seconds, but 100 in the same time from the second pass on, coming from the back
    // point.
    animal.run(forever(moveTo(lap.outSeconds, centre + lap.out), flipX(!leftFirst),
                       moveTo(lap.backSeconds, centre + Vec2(lap.backX, 0)), flipX(leftFirst)));
}

void rock(Sprite& fish, int size) {
    std::vector<Action> turns;
    for (const Turn& turn : FishRocking[size]) turns.push_back(rotateBy(turn.seconds, turn.degrees));
    // The turns are relative, so a tilt left by an interrupted rocking would otherwise stay.
    fish.rotation = 0;
    fish.run(forever(sequence(turns)));
}

} // namespace

void bobInTub(Sprite& duck, int size) {
    swimLaps(duck, duck.position, TubLaps[size]);
    duck.run(forever(wobble(10, 0.85f)));
}

void swingInCage(Sprite& bird, int size) {
    bird.run(
        forever(wait(Swings[size].pauseBefore), rotateBy(0.5f, 5), rotateBy(0.5f, -5), wait(Swings[size].pauseAfter)));
}

void swimInBowl(Sprite& fish, int size) {
    swimLaps(fish, fish.position, BowlLaps[size]);
    rock(fish, size);
}

void swimInPond(Sprite& fish, int size, Vec2 centre) {
    swimLaps(fish, centre, PondLaps[size]);
    rock(fish, size);
}

} // namespace game::SizeMotion
