/*
 * Runs a keyboard of animals on the laptop picture. `setUp` hangs the holder and the keys on the
 * frame and brings a random first animal; a touched key brings another, and a touch on the holder
 * repeats the call of the `CurrentAnimal`. `Call_Animal_Animation` clears the holder, grows the
 * new puppet in it and, 0.4 seconds later, lets `Call_Animal_Bridging` start the breathing. The
 * horse adds a chain of kicks, in which one kick sets the timer for the next.
 */
#include "game/laptop/Animal_Sound_Learn.h"

#include "game/app/InterfaceJNI.h"
#include "game/app/SceneManager.h"
#include "game/laptop/AnimalMoves.h"
#include "game/laptop/AnimalPuppets.h"
#include "game/laptop/AnimalRigs.h"

namespace game {
namespace {

// `KeyPlaces` takes its length from this, so more places than animals would not compile.
constexpr int AnimalCount = std::tuple_size_v<decltype(AnimalPuppets)>;

/// In the laptop's picture.
// clang-format off
constexpr std::array<Vec2, AnimalCount> KeyPlaces{{
    {199, 239}, {292, 239}, {385, 239}, {478, 239}, {571, 239}, {664, 239},
    {174, 173}, {274, 173}, {374, 173}, {474, 173}, {574, 173}, {674, 173},
    {275, 108}, {375, 108}, {475, 108}, {575, 108},
}};
// clang-format on

struct Kick {
    // A part name in the horse's rig, where `Call_Horse` looks it up.
    std::string_view leg;
    float degrees;
};

constexpr std::array<Kick, 4> HorseKicks{{{"far foreleg", 5}, {"foreleg", 5}, {"hind leg", -5}, {"far hind leg", -5}}};

// Throws for a number outside 1 to `AnimalCount`: 0 gives index -1, which `at` takes as a huge
// one.
const AnimalPuppet& animalOf(int number) { return AnimalPuppets.at(number - 1); }

} // namespace

bool Animal_Sound_Learn::setUp() {
    addFurniture("Laptop.png");
    AnimalHolder =
        LaptopFrame->addSprite("Shape_1.png", {.at = {335, 815}, .anchor = {0.5f, 0}, .opacity = 0, .z = 100});
    for (int key = 1; key <= AnimalCount; ++key) {
        const LaptopKey::Faces faces{numbered("Key_Animal_%d_0.png", key), numbered("Key_Animal_%d_1.png", key)};
        Keys.push_back(LaptopFrame->add<LaptopKey>({.at = KeyPlaces[key - 1], .scale = 0.91f}, faces));
    }

    InterfaceJNI::BannerHide();
    InterstitialGate();
    const int drawn = randomBelow(AnimalCount);
    // The draw starts at 0 but animals start at 1, so 0 stands for the last animal.
    Call_Animal_Animation(drawn == 0 ? AnimalCount : drawn);
    stopBackgroundMusic();
    return true;
}

void Animal_Sound_Learn::TouchOnSprite() {
    if (touched(HomeButton))
        SceneManager::OnChooseBunch();
    else if (touched(AnimalHolder))
        Call_Animal_Tap(CurrentAnimal);

    // No two keys overlap.
    if (const auto key = pressTouchedKey()) Call_Animal_Animation(*key + 1);
}

void Animal_Sound_Learn::onTouchEnded(const Touch& touch) { releaseKeyAt(touch.at); }

void Animal_Sound_Learn::Call_Animal_Animation(int animal) {
    const AnimalPuppet& shown = animalOf(animal);
    CurrentAnimal = animal;
    stopSounds();
    CallSound(shown.sound);

    AnimalHolder->stopActions();
    // The previous animal's parts are children of the holder and would stay beside the new ones.
    AnimalHolder->removeChildren();
    AnimalHolder->setPicture(shown.rig.whole());
    AnimalHolder->position = {420, shown.holderY};
    AnimalHolder->scale = 0;
    AnimalHolder->run(scaleTo(0.35f, shown.scale));
    puppet = Puppet(*AnimalHolder, shown.rig.parts(shown.loops(playSound(shown.voice))));

    // The kangaroo arrives in a crouch, which its first breath ends.
    if (&shown.rig == &Kangaroo) AnimalHolder->run(scaleTo(0.5f, {0.9f, 0.8f}));
    if (&shown.rig == &Horse) {
        HorseLegStep = 1;
        Call_Horse();
    }
    after(0.4f, [this, animal] { Call_Animal_Bridging(animal); });
}

void Animal_Sound_Learn::Call_Animal_Bridging(int animal) {
    const float rest = animalOf(animal).scale;
    // Clears whatever still scales the holder, so that it does not compete with the breathing. A
    // rest of 0.8 then breathes between heights of 0.8 and 0.78.
    AnimalHolder->stopActions();
    AnimalHolder->scale = rest;
    AnimalHolder->run(forever(scaleTo(1.5f, rest), scaleTo(1.5f, {rest, 0.975f * rest})));
}

void Animal_Sound_Learn::Call_Animal_Tap(int animal) {
    stopSounds();
    CallSound(animalOf(animal).voice);
}

void Animal_Sound_Learn::Call_Horse() {
    const Kick& kick = HorseKicks[HorseLegStep - 1];
    // Goes 1, 2, 3, 4 and back to 1, since 4 % 4 + 1 is 1.
    HorseLegStep = HorseLegStep % 4 + 1;
    puppet.part(Horse.row(kick.leg))->run(tread(kick.degrees, 0.95f, 0.25f));

    // Timed on a part of the horse, so that the kicking ends when the horse goes.
    puppet.part(Horse.row("tail"))->after(2.5f, [this] { Call_Horse(); });
}

} // namespace game
