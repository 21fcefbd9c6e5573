#include "game/laptop/AlphabetPuppets.h"

#include "game/laptop/AnimalMoves.h"
#include "game/laptop/AnimalRigs.h"

namespace game {
namespace {

/// The board does the talking.
Action sayNothing() { return wait(0); }

AlphabetPuppet puppet(const Rig& rig, float restScale, const Loops& loops) {
    return {rig.whole(), restScale, rig.parts(loops)};
}

} // namespace

AlphabetPuppet catPuppet() {
    return puppet(Cat, 0.75f, catLoopsWith(forever(show(), Cat.frames(1.25f, {6, 5}), hide(), stillness())));
}

AlphabetPuppet dogPuppet() { return puppet(Dog, 0.8f, dogLoops(sayNothing())); }

AlphabetPuppet elephantPuppet() {
    AlphabetPuppet elephant = puppet(Elephant, 0.6f, elephantLoops(sayNothing()));

    // It steps aside, to keep its tail clear of its long word.
    for (PuppetPart& part : elephant.parts)
        if (part.parent == PuppetPart::Holder) part.pose.at += Vec2{-75, -25};
    return elephant;
}

AlphabetPuppet lionPuppet() {
    AlphabetPuppet lion = puppet(Lion, 1, lionLoops(sayNothing()));

    // A holder of its own, in the first row, makes the lion smaller.
    for (PuppetPart& part : lion.parts) ++part.parent;
    const Pose holder{.at = {210, 70}, .scale = 0.8f, .anchor = {0.9f, 0.1f}, .opacity = 0};
    lion.parts.insert(lion.parts.begin(), {lion.whole, PuppetPart::Holder, holder});
    return lion;
}

AlphabetPuppet monkeyPuppet() {
    return puppet(Monkey, 0.75f, monkeyLoopsWith(Pause::Last, {forever(flash(1), wait(6.1f)), forever(flash(1.5f))}));
}

} // namespace game
