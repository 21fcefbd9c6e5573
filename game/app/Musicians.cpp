/*
 * Supplies the part tables from which `Puppet` builds the two musicians. A row names its picture,
 * the row it hangs on, its place there and its endless motions. Parts that hang on a face row
 * follow the face, while the others hang on the rig itself. Parents are given by row number, so
 * inserting or moving rows can break `BoyFace` and `GirlFace`.
 */
#include "game/app/Musicians.h"

namespace game {
namespace {

constexpr int Rig = PuppetPart::Holder;

// Goes to `away` first, so the part should start at `home`: the right hands below give the same
// point in their pose and as `home`.
Action slide(Vec2 home, Vec2 away) { return forever(moveTo(1.25f, away), moveTo(1.25f, home)); }

} // namespace

std::vector<PuppetPart> boyParts() {
    // The two turns cancel out, so the face does not drift over many rounds. One round takes 1.25
    // + 2 + 1.25 = 4.5 seconds.
    const Action sway = forever(rotateBy(1.25f, 5), wait(2), rotateBy(1.25f, -5));
    // The face is the second row, as `BoyFace` says, and comes before the hands and instrument
    // that hang on it.
    return {
        {"Boy_Img_boy_body.png", Rig, {.at = {214, 262}}},
        {"Boy_Img_boy_face.png", Rig, {.at = {270, 240}, .anchor = {0.5f, 0}}, {sway}},
        {"Boy_Img_left_hand_1.png", BoyFace, {.at = {5, -50}}},
        {"Boy_Img_boy_instrument.png", BoyFace, {.at = {-5, -29}}},
        {"Boy_Img_left_hand_2.png", BoyFace, {.at = {-54, -101}}},
        {"Boy_Img_right_hand.png", BoyFace, {.at = {99, -24}}, {slide({99, -24}, {104, -24})}},
    };
}

std::vector<PuppetPart> girlParts() {
    std::vector<std::string> strings = numberedRange("Girl_Img_instrument_stick_band%d.png", 1, 5);
    // The plain picture closes the round of band pictures; the first band picture is also the one
    // the sprite starts with.
    strings.emplace_back("Girl_Img_instrument_stick.png");
    const std::string eye = "Girl_Img_splashgirl_eye.png";

    const Action strum = forever(rotateBy(1.25f, 7), rotateBy(1.25f, -7));
    const Action sing = forever(frames(0.65f, {"Girl_Img_lips1.png", "Girl_Img_lips2.png"}), wait(1));
    // Repeating the open eye makes the closed one just one frame in five, so the blink is brief.
    const Action blink = forever(frames(0.5f, {eye, eye, eye, eye, "Girl_Img_splashgirl_closeeye.png"}));
    // The second row is `GirlFace`. The last row reuses the left eyebrow, flipped, as the right
    // one.
    return {
        {"Girl_Img_girl-shadow.png", Rig, {.at = {175, 18}}},
        {"Girl_Img_splashgirlface.png", Rig, {.at = {193, 0}, .anchor = {0.5f, 0}}},
        {"Girl_Img_girl_leftshoulder.png", Rig, {.at = {110, 305}}},
        {"Girl_Img_girl_rightshoulder.png", Rig, {.at = {263, 300}}},
        {"Girl_Img_splashgirlboy.png", Rig, {.at = {193, 327}}},
        {strings.front(), Rig, {.at = {247, 288}}, {forever(frames(0.25f, strings))}},
        {"Girl_Img_girl_lefthand.png", Rig, {.at = {90, 284}, .anchor = {0.15f, 0.85f}}, {strum}},
        {"Girl_Img_girl_righthand.png",
         Rig,
         {.at = {270, 275}, .anchor = {0.15f, 0.15f}},
         {slide({270, 275}, {259, 268})}},
        {"Girl_Img_lips2.png", GirlFace, {.at = {187, 409}}, {sing}},
        {eye, GirlFace, {.at = {192, 324}}, {blink}},
        {"Girl_Img_eyebrow_left.png", GirlFace, {.at = {140, 475}}},
        {.picture = "Girl_Img_eyebrow_left.png", .parent = GirlFace, .pose = {.at = {228, 475}}, .flippedX = true},
    };
}

} // namespace game
