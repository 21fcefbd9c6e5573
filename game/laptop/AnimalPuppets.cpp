/*
 * Supplies the animal keyboard's table of animals, along with the loops that move them. A row
 * names a function instead of finished loops: given the action that speaks the name, the function
 * places it among the moves, so that a change of picture or an opened mouth can follow the voice.
 * The dog, the elephant and the lion use the functions they share with the alphabet board as they
 * are, while the cat and the monkey wrap theirs to add mouth loops of their own.
 */
#include "game/laptop/AnimalPuppets.h"

#include "game/laptop/AnimalMoves.h"
#include "game/laptop/AnimalRigs.h"

namespace game {
namespace {

/// The name, between two runs of the same pictures.
Action chatter(const Action& pictures, const Action& say) { return sequence(pictures, say, pictures); }

Loops cowLoops(const Action& say) {
    const Action flick = swing(2, -25, 0.2f);
    // The neck's loop turns the head, eyelids and ears together, because they hang on it. The
    // head's own loop only speaks and changes pictures, so the two don't disturb each other.
    return {
        {"tail", forever(swing(1, -10, 2))},
        {"foreleg", forever(swing(2, -10, 0.5f), wait(3), stillness())},
        {"bell", forever(flick, wait(3), stillness())},
        {"neck", forever(swing(1, -8, 1), wait(2))},
        {"head", forever(wait(3.5f), say, Cow.frames(1.2f, {2, 1}))},
        {"eyelids", forever(flash(0.6f), wait(2), stillness())},
        {"far ear", forever(flick, wait(1.6f), stillness())},
        {"ear", forever(flick, wait(1.85f), stillness())},
    };
}

Loops catLoops(const Action& say) {
    // The mouth is shown before the name and hidden after the pictures, so it stays in view for as
    // long as `say` lasts.
    return catLoopsWith(forever(stillness(), show(), say, Cat.frames(1.25f, {6, 5}), hide()));
}

Loops pigLoops(const Action& say) {
    // Three squeezes take 2.1 seconds, as long as the arms' three swings. With the same pause
    // after them, ears and arms keep a common cycle of 5.95 seconds.
    const Action twitch = forever(squeeze(3, {0.75f, 1}, 0.35f), stillness());
    return {
        {"eyelids", blinking()},
        {"left arm", forever(swing(3, 15, 0.35f), stillness())},
        {"right arm", forever(swing(3, -15, 0.35f), stillness())},
        {"mouth", forever(stillness(), say, Pig.frames(1.25f, {2, 13}))},
        {"neck", forever(swing(2, -5, 0.25f), stillness())},
        {"left ear", twitch},
        {"right ear", twitch},
        {"snout", forever(squeeze(2, 1.15f, 0.5f), stillness())},
        {"left leg", forever(swing(2, -15, 0.35f), stillness())},
        {"right leg", forever(swing(2, 15, 0.35f), stillness())},
    };
}

Loops horseLoops(const Action& say) {
    // At 0.01 seconds the pictures serve as a switch: 4 comes before the name, and 5, the head's
    // picture in the rig, comes back once the head has turned back.
    const Action neigh =
        sequence(rotateBy(1, -15), Horse.frames(0.01f, {4}), say, rotateBy(1, 15), Horse.frames(0.01f, {5}));
    return {
        {"head", forever(wait(2.5f), stillness(), neigh)},
        {"tail", forever(swing(2, 10, 0.6f), wait(1.65f), stillness())},
        {"eyelids", forever(wait(2.1f), flash(0.65f))},
    };
}

Loops pandaLoops(const Action& say) {
    const Action wiggle = forever(squeeze(3, {0.9f, 1}, 0.35f), stillness());
    return {
        {"eyelids", blinking()},
        {"left arm", forever(swing(2, -5, 0.35f), stillness())},
        {"right arm", forever(swing(2, 5, 0.35f), stillness())},
        {"head", forever(swing(2, -8, 0.35f), stillness())},
        {"left leg", wiggle},
        {"right leg", wiggle},
        {"body", forever(squeeze(3, {0.95f, 1}, 0.35f), stillness())},
        {"mouth", forever(wait(1), stillness(), say, Panda.frames(1.25f, {3, 4}))},
    };
}

Loops bearLoops(const Action& say) {
    // One loop turns the head and the other changes its pictures, so both can run on the same
    // part.
    return {
        {"head", forever(swing(2, -8, 0.35f), stillness())},
        {"head", forever(stillness(), say, Bear.frames(0.8f, {7, 8, 9}))},
    };
}

Loops leopardLoops(const Action& say) {
    return {
        {"tail", forever(swing(1, 5, 1), swing(1, 15, 1), wait(2.5f))},
        {"head", forever(swing(1, 5, 0.5f), swing(1, 10, 0.5f), wait(3.5f))},
        {"mouth", forever(wait(3.5f), chatter(Leopard.frames(0.35f, {1, 2}), say))},
        {"eyelids", forever(wait(2), flash(0.6f))},
        {"hind leg", forever(swing(1, 10, 0.5f), wait(5.5f))},
    };
}

Loops kangarooLoops(const Action& say) {
    // The crouch repeats after 5.85 seconds and the bobs after 6, so the legs gain 0.15 seconds on
    // the arms and head with each round.
    const Action crouch = forever(squeeze(1, {1, 0.95f}, 0.5f), wait(4.85f));
    const auto bob = [](float degrees) { return forever(wait(0.5f), swing(2, degrees, 0.25f), wait(4.5f)); };
    return {
        {"open mouth", forever(wait(1), say, flash(2), wait(2.6f))},
        {"eyelids", forever(wait(2), flash(0.6f))},
        {"leg", crouch},
        {"far leg", crouch},
        {"arm", bob(10)},
        {"far arm", bob(5)},
        {"head", bob(-5)},
        {"tail", forever(swing(2, 15, 0.5f), wait(4))},
    };
}

Loops giraffeLoops(const Action& say) {
    // One tread lasts 1 second. The far foreleg starts 0.15 seconds late and its cycle is 4.15
    // seconds against 3.85, so it falls a further 0.3 seconds behind each time.
    const Action step = tread(8, 0.9f, 0.25f);
    return {
        {"open mouth", forever(wait(1), say, flash(1), wait(2.6f))},
        {"head", forever(swing(2, 5, 0.5f), wait(3))},
        {"far foreleg", forever(wait(0.15f), step, wait(3))},
        {"foreleg", forever(step, wait(2.85f))},
        {"hind leg", forever(swing(2, -10, 0.3f), wait(2))},
        {"tail", forever(tread(-12, 0.85f, 0.25f), wait(1.85f))},
        {"head", forever(chatter(Giraffe.frames(0.35f, {8, 1}), say), wait(3.5f))},
    };
}

Loops foxLoops(const Action& say) {
    // Head and legs share these times, 4.5 seconds a round, so they lean and straighten together.
    // The second turn takes back the first.
    const auto lean = [](float degrees) {
        return forever(wait(2.5f), rotateBy(0.5f, degrees), wait(1), rotateBy(0.5f, -degrees));
    };
    return {
        {"tail", forever(wait(0.5f), together(swing(2, -10, 0.35f), scaleTo(0.35f, 0.9f)), swing(1, -10, 0.85f))},
        {"head", lean(25)},
        {"hind leg", lean(-15)},
        {"foreleg", lean(-15)},
        {"eyelids", forever(wait(1.85f), flash(0.7f))},
        {"mouth", forever(chatter(Fox.frames(0.65f, {2, 2, 3}), say), wait(3.5f))},
    };
}

Loops deerLoops(const Action& say) {
    // One tread lasts 2 seconds. The far legs wait 0.1 seconds first and rest 0.1 seconds less
    // afterwards, so both forelegs repeat after 4.1 seconds and both hind legs after 5.1, and the
    // small lag never grows. A change to one pause needs the same change in its partner.
    const Action step = tread(15, 0.85f, 0.5f);
    return {
        {"open mouth", forever(wait(1), say, flash(2), wait(2.6f))},
        {"head", forever(swing(2, 15, 1), wait(2), swing(2, -15, 1), wait(2))},
        {"eyelids", forever(wait(1.85f), flash(0.4f))},
        {"tail", forever(wait(0.15f), swing(4, 15, 0.15f), wait(2.5f))},
        {"foreleg", forever(step, wait(2.1f))},
        {"far foreleg", forever(wait(0.1f), step, wait(2))},
        {"hind leg", forever(step, wait(3.1f))},
        {"far hind leg", forever(wait(0.1f), step, wait(3))},
        {"head", forever(chatter(Deer.frames(0.65f, {4, 4}), say), wait(3.5f))},
    };
}

Loops camelLoops(const Action& say) {
    // The foreleg's extra wait is inside its loop: its cycle is 4.55 seconds against the hind
    // leg's 4.3, so the lag grows by 0.25 seconds a round.
    const Action step = swing(2, -10, 0.45f);
    return {
        {"tail", forever(swing(4, 10, 0.35f), wait(2.5f))},
        {"head", forever(swing(2, 10, 0.85f), wait(2.5f))},
        {"eyelids", forever(wait(1.85f), flash(0.4f))},
        {"open mouth", forever(wait(1), say, flash(2))},
        {"hind leg", forever(step, wait(2.5f))},
        {"foreleg", forever(wait(0.25f), step, wait(2.5f))},
    };
}

Loops monkeyLoops(const Action& say) {
    // The last of the three isn't endless: it speaks after 1 second, again 4 seconds after that
    // `say` is done, and then stops. The first goes on speaking once a round.
    return monkeyLoopsWith(Pause::First, {forever(wait(3.1f), say, flash(1), wait(3)), forever(flash(1.5f)),
                                          sequence(wait(1), say, wait(4), say)});
}

} // namespace

// Rows hold a reference to a rig and a pointer to a function, and nothing here reads a rig's
// contents. That matters because the rigs are defined in another source file, and C++ sets no
// order between the start-up of the two; calling the loop functions here could meet a rig that
// isn't filled yet. A row left out won't compile, since its reference would be unbound.
const std::array<AnimalPuppet, 16> AnimalPuppets{{
    {Cow, 330, 0.8f, "cow.mp3", "Latest_Voice_cow.mp3", cowLoops},
    {Elephant, 325, 0.8f, "Latest_elephant.wav", "Latest_Voice_elephant.mp3", elephantLoops},
    {Cat, 325, 0.8f, "cat.mp3", "Latest_Voice_cat.mp3", catLoops},
    {Pig, 330, 0.9f, "pig.mp3", "pig_Voice.mp3", pigLoops},
    {Dog, 325, 0.8f, "dog.mp3", "Latest_Voice_dog.mp3", dogLoops},
    {Lion, 330, 0.8f, "lion.mp3", "Latest_Voice_lion.mp3", lionLoops},
    {Horse, 325, 0.8f, "horse.mp3", "Latest_Voice_horse.mp3", horseLoops},
    {Panda, 330, 0.8f, "panda.mp3", "panda_Voice.mp3", pandaLoops},
    {Bear, 325, 0.8f, "bear.mp3", "bear_Voice.mp3", bearLoops},
    {Leopard, 330, 1, "leopard.mp3", "leopard_Voice.mp3", leopardLoops},
    {Kangaroo, 325, 0.9f, "Kangaroo.mp3", "Kangaroo_Voice.mp3", kangarooLoops},
    {Giraffe, 330, 0.85f, "giraffe.mp3", "giraffe_Voice.mp3", giraffeLoops},
    {Fox, 330, 0.9f, "fox.mp3", "Fox_Voice.mp3", foxLoops},
    {Deer, 325, 1, "deer.mp3", "Deer_Voice.mp3", deerLoops},
    {Camel, 325, 0.81f, "camel.mp3", "camel_Voice.mp3", camelLoops},
    {Monkey, 325, 0.81f, "monkey.mp3", "monkey_Voice.mp3", monkeyLoops},
}};

} // namespace game
