/*
 * Stages a nursery rhyme in which a jointed boy moves through four poses in a loop. The base class
 * receives the song, banner, buttons and lyric style in Johny, and setStage fills RhymeStage with
 * the car, the lyrics and the boy. Animation then keeps itself going with a timer, reading each
 * pose from Poses.
 */
#include "game/music/Joney_Joney.h"

#include "game/app/SceneManager.h"
#include "game/music/RhymePuppets.h"

#include <array>

namespace game {
namespace {

constexpr Rhyme Johny{
    .background = "Joney_bg_main.png",
    .song = "jonyjony.mp3",
    .banner = {568, 595},
    .next = {{125, 50}},
    .previous = {{45, 50}, SceneManager::OnOldmacDonal},
    .lyrics = {.at = {216, 263}, .size = 32, .wrapWidth = 500, .colour = White},
    .fan = {.origin = {45, 505}, .step = {0, -85}, .toggleSound = "BtnSound.mp3", .toggleOpens = false},
};

constexpr const char* Stanza = "Johny Johny Yes Papa\n"
                               "Eating sugar? No Papa\n"
                               "Telling lies? No Papa\n"
                               "Open your mouth Ha ha ha";

enum class Mouth { AsItWas, Shuts, SingsAgain };

struct BoyPose {
    int bodyZ;
    Mouth mouth;
    float seconds;
};

// One round takes 4.5 + 4 + 3.5 + 3.5 = 15.5 seconds.
constexpr std::array<BoyPose, 4> Poses{{
    {2, Mouth::AsItWas, 4.5f},
    {1, Mouth::AsItWas, 4},
    {1, Mouth::Shuts, 3.5f},
    {1, Mouth::SingsAgain, 3.5f},
}};

} // namespace

Joney_Joney::Joney_Joney() : RhymeScene(Johny) {}

// The puppet has to exist before Animation(1), which reaches into its parts at once.
void Joney_Joney::setStage() {
    addToyCar();
    const Ref<Sprite> board = RhymeStage->addSprite("Joney_Text_bg.png", {.at = {910, 271}});
    addLyrics(*board, std::string(Stanza) + "\n\n" + Stanza);
    BoyRig = Puppet(*RhymeStage, johnyParts());
    Animation(1);
}

void Joney_Joney::addToyCar() {
    constexpr Vec2 Start{75, 195};
    const Ref<Sprite> car = RhymeStage->addSprite("johny_poems_car_toy_animation.png", {.at = Start});
    car->flippedX = true;
    car->run(forever(moveTo(5, {745, 255}), flipX(false), playSound("Latest_Voice_Toy_3.mp3"), moveTo(5, Start),
                     flipX(true)));
    // Runs beside the drive. This loop lasts 6 seconds and the drive 10, so the squash falls on
    // different points of the road.
    car->run(forever(wait(2), scaleTo(1, {1, 0.9f}), scaleTo(1, 1), wait(2)));
}

void Joney_Joney::Animation(int pose) {
    const BoyPose& held = Poses[pose - 1];
    // Hands come in pairs, one pair per pose: offsets 0 and 1 show in pose 1, 6 and 7 in pose 4.
    for (int hand = JohnyRow::FirstHand; hand <= JohnyRow::LastHand; ++hand)
        BoyRig.part(hand)->visible = (hand - JohnyRow::FirstHand) / 2 == pose - 1;
    BoyRig.part(JohnyRow::Body)->setZ(held.bodyZ);

    Sprite& head = *BoyRig.part(JohnyRow::Head);
    // Without the stop and the reset, sways would pile up and start from a leftover angle.
    head.stopActions();
    head.rotation = 0;
    head.run(johnySways());

    Sprite& lips = *BoyRig.part(JohnyRow::Lips);
    if (held.mouth == Mouth::Shuts) {
        lips.stopActions();
        lips.setPicture("johny_poems_lips_4.png");
    } else if (held.mouth == Mouth::SingsAgain) {
        lips.run(johnySings());
    }
    // Pose 4 leads back to 1, as 4 % 4 + 1 = 1.
    after(held.seconds, [this, pose] { Animation(pose % 4 + 1); });
}

} // namespace game
