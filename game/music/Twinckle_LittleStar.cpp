/*
 * Builds a night sky with four stars that trade places while their faces and limbs change
 * pictures. `Stars` gives each its place, size and mouth; `setStage` makes a sprite for each row,
 * hangs a rig on it, and only then starts the two dances, which need all four sprites. One dance
 * is an endless change of scale for the stars that sing, the other a timer that sends the stars to
 * each other's places.
 */
#include "game/music/Twinckle_LittleStar.h"

#include "game/app/Puppet.h"
#include "game/app/SceneManager.h"

#include <algorithm>

namespace game {
namespace {

constexpr Rhyme Twinkle{
    .background = "Twinkle_bg.png",
    .song = "Twinkle Twinkle Full Mix w cheer.mp3",
    .banner = {568, 595},
    .stageZ = 1,
    .next = {{1075, 50}, SceneManager::OnOldmacDonal},
    .previous = {{995, 50}},
    .lyrics = {.at = {880, 315}, .size = 30, .wrapWidth = 520, .colour = {255, 255, 0}},
    .fan = {.origin = {45, 505}, .step = {0, -85}, .toggleSound = "BtnSound.mp3"},
};

constexpr const char* Words = "Twinkle, twinkle, little star,\n"
                              "How I wonder what you are!\n"
                              "Up above the world so high,\n"
                              "Like a diamond in the sky.\n"
                              "Twinkle, twinkle, little star,\n"
                              "How I wonder what you are!";

struct StarRow {
    Vec2 at;
    float scale;
    int lips;   ///< The picture that its mouth starts with.
    bool sings; ///< The star that does not sing does not squash either.
};

constexpr std::array<StarRow, 4> Stars{{
    {{125, 345}, 1.15f, 1, true},
    {{415, 425}, 1.125f, 2, true},
    {{535, 145}, 1, 3, true},
    {{250, 130}, 1, 3, false},
}};

/// Shows pictures 1 to `count` in a ring without end, beginning with the one after `before`.
Action ring(float secondsEach, std::string_view pattern, int count, int before = 0) {
    std::vector<std::string> pictures = numberedRange(pattern, 1, count);
    // With three pictures, `before` 2 turns 1, 2, 3 into 3, 1, 2. The remainder lets `before` 3
    // begin at picture 1 again, the one after the last.
    std::rotate(pictures.begin(), pictures.begin() + before % count, pictures.end());
    return forever(frames(secondsEach, std::move(pictures)));
}

constexpr int Star = PuppetPart::Holder;

/// The picture shines up and to the left; it is mirrored to shine away from whichever corner it hangs by.
PuppetPart light(int number, Vec2 at, Vec2 corner) {
    // `number` also shifts the ring, so the four lights run one picture apart: light 1 starts at
    // picture 1, light 4 at picture 4.
    return {.picture = "Twinkle_decoration_light_1.png",
            .parent = Star,
            .pose = {.at = at, .anchor = corner},
            .loops = {ring(0.4f, "Twinkle_decoration_light_%d.png", 4, number - 1)},
            .flippedX = corner.x == 0,
            .flippedY = corner.y == 1};
}

std::vector<PuppetPart> StarRig(const StarRow& star) {
    constexpr Pose Centred{.at = {53, 49}};
    const Action wave = forever(frames(0.3f, {"Twinkle_hand_animation_down.png", "Twinkle_hand_animation_up.png"}));
    std::vector<Action> singing;
    // Without a loop the mouth keeps the picture that its row names.
    if (star.sings) singing.push_back(ring(0.35f, "Twinkle_lip_%d.png", 3, star.lips));
    return {
        light(1, {36, 69}, {1, 0}),
        light(2, {69, 69}, {0, 0}),
        light(3, {24, 8}, {1, 1}),
        light(4, {81, 7}, {0, 1}),
        {"Twinkle_hand_animation_up.png", Star, Centred, {wave}},
        {"Twinkle_leg_animation_1.png", Star, Centred, {ring(0.355f, "Twinkle_leg_animation_%d.png", 4, 1)}},
        {"Twinkle_star-face.png", Star, Centred},
        {"Twinkle_eye_1.png", Star, Centred, {ring(0.35f, "Twinkle_eye_%d.png", 5)}},
        {numbered("Twinkle_lip_%d.png", star.lips), Star, Centred, singing},
    };
}

} // namespace

Twinckle_LittleStar::Twinckle_LittleStar() : RhymeScene(Twinkle) {}

void Twinckle_LittleStar::setStage() {
    RhymeStage->addSprite("Twinkle_moon.png", {.at = {190, 470}})
        ->run(forever(scaleTo(2, {0.9f, 1}), scaleTo(2, {1, 0.9f}), scaleTo(2, 1)));
    RhymeStage->addSprite("Twinkle_slipping_1.png", {.at = {225, 485}})->run(ring(0.45f, "Twinkle_slipping_%d.png", 4));
    RhymeStage->addSprite("Twinkle_bg_animation_pattern.png", {.at = {280, 245}})
        ->run(forever(fadeTo(2, 50), fadeIn(2)));
    // Fades in the opposite order to the pattern above, so after the first two seconds one
    // brightens while the other dims.
    RhymeStage->addSprite("Twinkle_yellow_dot.png", {.at = {280, 245}})->run(forever(fadeIn(2), fadeTo(2, 50)));
    for (std::size_t n = 0; n < Stars.size(); ++n) {
        stars[n] = RhymeStage->addSprite("Twinkle_star-face.png", {.at = Stars[n].at, .scale = Stars[n].scale});
        const Puppet limbsAndFace(*stars[n], StarRig(Stars[n]));
    }
    addLyrics(*RhymeStage, Words);
    Call_Star_Dancing();
    Call_Star_Moving();
}

void Twinckle_LittleStar::Call_Star_Dancing() {
    const Action squash = forever(scaleTo(2, {1, 0.85f}), scaleTo(2, {0.85f, 1}), scaleTo(2, 1));
    for (std::size_t n = 0; n < Stars.size(); ++n)
        if (Stars[n].sings) stars[n]->run(squash);
}

void Twinckle_LittleStar::Call_Star_Moving() {
    // The targets are the places where the stars stand now, so all must be at rest: a move takes 5
    // seconds and the next call comes after 7. At step 1, star 0 goes to star 1's place and star 3
    // to star 0's.
    for (std::size_t n = 0; n < stars.size(); ++n)
        stars[n]->run(moveTo(5, stars[(n + StarMoveStep) % stars.size()]->position));
    // Runs 1, 2, 3, 4 and back to 1. One round adds up to ten places, two more than two full
    // circles of four, so the stars are back where they began after eight calls.
    StarMoveStep = StarMoveStep % 4 + 1;
    stars.front()->after(7, [this] { Call_Star_Moving(); });
}

} // namespace game
