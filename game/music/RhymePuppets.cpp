/*
 * Describes jointed figures as tables of pictures, each row with its parent, pose and endless
 * loops. A row names its parent by number, counting from 1, and `OnStage` marks the first row,
 * which carries the whole figure: a loop on it moves all the parts. The small helpers build
 * movements that end where they began, so they can repeat without drift.
 */
#include "game/music/RhymePuppets.h"

namespace game {
namespace {

constexpr int OnStage = PuppetPart::Holder;
// Parent numbers follow the order of the rows. A row put in above others shifts them, and the
// constants in `JohnyRow` must shift with them.
constexpr int Root = 1;

// Turns by the angle and back, so it takes twice `seconds` and leaves no turn behind:
// `swing(0.65f, 20)` lasts 1.3 seconds.
Action swing(float seconds, float degrees) { return sequence(rotateBy(seconds, degrees), rotateBy(seconds, -degrees)); }
// `home` must equal the `at` of the row that uses it, since `moveTo` goes to fixed points: with
// another value the part would settle in the wrong place after one slide.
Action slide(Vec2 home, Vec2 away) { return sequence(moveTo(0.5f, away), moveTo(0.5f, home)); }
// Ends at scale 1, so it suits only parts whose pose has no scale of its own.
Action flap(float seconds, Scale folded, float rest) {
    return forever(scaleTo(seconds, folded), scaleTo(seconds, 1), wait(rest));
}
// Runs on a picture of shut eyes, so hiding it opens them. Such rows start with `visible` false to
// match the first step.
Action blink(float open, float shut) { return forever(hide(), wait(open), show(), wait(shut)); }
Action wag() { return forever(swing(1.5f, 10), wait(3), swing(0.5f, 10), wait(3.5f)); }

} // namespace

std::vector<PuppetPart> farmerParts() {
    // Three seconds of rest and one of movement for all three parts that use it: the slide takes
    // 0.5 + 0.5 seconds, and so does each swing. A changed time in one of them would put them out
    // of step.
    const auto dig = [](const Action& move) { return forever(wait(3), move); };
    return {
        {"Rymes_2_Man.png", OnStage, {.at = {130, 240}, .z = 3}},
        {"Rymes_2_Vector Smart Object1.png", Root, {.at = {118, 145}}, {dig(slide({118, 145}, {127, 124}))}},
        {"Rymes_2_left_hand.png", Root, {.at = {0, 256}, .anchor = {0, 0.5f}}, {dig(swing(0.5f, 8))}},
        {"Rymes_2_right_hand.png", Root, {.at = {109, 259}, .anchor = {0.8f, 1}}, {dig(swing(0.5f, -8))}},
        {"Rymes_2_closeeye_man.png", Root, {.at = {90, 198}, .visible = false}, {blink(2.3f, 0.65f)}},
    };
}

std::vector<PuppetPart> sheepParts() {
    constexpr Vec2 Hip{0.5f, 1};
    // Runs on the holder, so the whole sheep turns about the holder's anchor, at 0.8 of its width.
    const Action rear = forever(swing(0.65f, 20), wait(5.5f));
    // Legs 1 and 2 turn opposite ways, by 30 and -30 degrees, in the same 1.3 seconds as the
    // holder. Their round is 6.75 seconds against the holder's 6.8, so they start slightly earlier
    // each time.
    const auto kick = [](float degrees) { return forever(swing(0.65f, degrees), wait(5.45f)); };
    const Action ear = flap(0.35f, {0.85f, 1}, 3.4f);
    return {
        {"Rymes_2_animal_2_dummy.png",
         OnStage,
         {.at = {585, 265}, .scale = 1.15f, .anchor = {0.8f, 0.5f}, .opacity = 0, .z = 2},
         {rear}},
        {"Rymes_2_animal_2_leg_1.png", Root, {.at = {62, 54}, .anchor = Hip}, {kick(30)}},
        {"Rymes_2_animal_2_leg_2.png", Root, {.at = {96, 47}, .anchor = Hip}, {kick(-30)}},
        {"Rymes_2_animal_2_leg_3.png", Root, {.at = {127, 52}, .anchor = Hip}},
        {"Rymes_2_animal_2_leg_4.png", Root, {.at = {155, 47}, .anchor = Hip}},
        {"Rymes_2_animal_2_tail.png", Root, {.at = {184, 102}}},
        {"Rymes_2_animal_2_body.png", Root, {.at = {98, 70}}},
        {"Rymes_2_animal_2_face.png", Root, {.at = {99, 70}}},
        {"Rymes_2_animal_2_left_ear.png", Root, {.at = {41, 105}, .anchor = {1, 0.5f}}, {ear}},
        {"Rymes_2_animal_2_right_ear.png", Root, {.at = {71, 115}, .anchor = {0, 0.5f}}, {ear}},
        {"Rymes_2_animal_2_hair_up.png", Root, {.at = {51, 125}}},
    };
}

std::vector<PuppetPart> pigParts() {
    // The sign is the opposite of the sheep's because the pivot is at the other end of the holder,
    // at 0.15 of its width.
    const Action rear = forever(swing(0.5f, -20), wait(5));
    const Action ear = flap(0.65f, {1, 0.9f}, 3.7f);
    return {
        {"Rymes_2_animal_3_dummy.png",
         OnStage,
         {.at = {350, 95}, .anchor = {0.15f, 0.5f}, .opacity = 0, .z = 4},
         {rear}},
        {"Rymes_2_animal_3_tail.png", Root, {.at = {19, 90}, .anchor = {1, 0}}, {wag()}},
        {"Rymes_2_animal_3_body.png", Root, {.at = {96, 87}}},
        {"Rymes_2_animal_3_face.png", Root, {.at = {101, 114}, .anchor = {0.5f, 0.65f}}},
        {"Rymes_2_animal_3_closeeye.png", Root, {.at = {100, 88}, .visible = false}, {blink(2.35f, 0.5f)}},
        {"Rymes_2_animal_3_left_ear.png", Root, {.at = {117, 134}, .anchor = {0.5f, 0.15f}}, {ear}},
        {"Rymes_2_animal_3_right_ear.png", Root, {.at = {162, 123}, .anchor = {0, 0}}, {ear}},
    };
}

// The holder has no loop, so the cow stands still and only its tail, head, ears and eyelids move.
std::vector<PuppetPart> cowParts() {
    const Action nod = forever(swing(1.5f, 3), wait(3.35f));
    const Action ear = flap(0.35f, {0.85f, 1}, 3);
    return {
        {"Rymes_2_animal_dummy_1.png",
         OnStage,
         {.at = {300, 210}, .scale = 1.15f, .opacity = 0, .tint = Black, .z = 1}},
        {"Rymes_2_animal_1_body_tail.png", Root, {.at = {45, 127}, .anchor = {1, 1}}, {wag()}},
        {"Rymes_2_animal_1_body.png", Root, {.at = {102, 89}}},
        {"Rymes_2_animal_1_face.png", Root, {.at = {130, 156}, .anchor = {0.15f, 0.75f}}, {nod}},
        {"Rymes_2_animal_1_left_ear.png", Root, {.at = {126, 144}, .anchor = {1, 0.5f}}, {ear}},
        {"Rymes_2_animal_1_right_ear.png", Root, {.at = {156, 159}, .anchor = {0.25f, 0.25f}}, {ear}},
        {"Rymes_2_animal_dummy_closeeye.png", Root, {.at = {102, 89}, .visible = false}, {blink(2.5f, 0.65f)}},
    };
}

std::vector<PuppetPart> johnyParts() {
    using namespace JohnyRow;
    const std::string holder = "johny_poems_dummy_2.png";
    const std::string eyebrow = "johny_poems_boy_left_eyebrow.png";
    const std::string leg = "johny_poems_boy_left_leg_shoes.png";
    const std::string handDown = "johny_poems_right_downhannd.png";
    const std::string handUp = "johny_poems_right_hand_up.png";
    const std::string handAcross = "johny_poems_right_hand_on_nmouth.png";
    constexpr bool Mirrored = true;

    // Comes back to 1.15, the scale in the holder's pose; ending at 1 would leave the boy smaller
    // after his first breath.
    const Action breathe = forever(scaleTo(1, {1.15f, 1.1f}), scaleTo(1, 1.15f), wait(5.5f));
    const Action rock = forever(swing(0.85f, 3));
    // The hands fill rows 11 to 18 in pairs, one pair to a pose, and `FirstHand` and `LastHand`
    // rely on that order.
    return {
        {holder,
         OnStage,
         {.at = {330, 15}, .scale = 1.15f, .anchor = {0.5f, 0}, .opacity = 0, .tint = Black},
         {breathe}},
        {holder, BodyHolder, {.at = {164, 201}, .opacity = 0}},
        {"johny_poems_boy_body_facepart1.png", BodyHolder, {.at = {156, 194}, .anchor = {0.5f, 0}}},
        {"johny_poems_closeeye_boy.png", Head, {.at = {92, 10}, .visible = false}, {blink(2.5f, 0.5f)}},
        {"johny_poems_lips_2.png", Head, {.at = {92, 27}}, {johnySings()}},
        {eyebrow, Head, {.at = {63, 93}}},
        {eyebrow, Head, {.at = {122, 93}}},
        {"johny_poems_boy_body_bodypart.png", LowerHolder, {.at = {164, 202}}},
        {leg, LowerHolder, {.at = {123, 45}, .anchor = {1, 0.35f}, .z = 3}, {forever(swing(1, 7))}},
        {leg, LowerHolder, {.at = {206, 45}, .anchor = {0, 0.35f}, .z = 3}, {forever(swing(1, -7))}, Mirrored},
        {handDown, LowerHolder, {.at = {171, 211}, .anchor = {0, 1}, .z = 1}},
        {handDown, LowerHolder, {.at = {151, 206}, .anchor = {1, 1}, .z = 1}, {}, Mirrored},
        {handUp, BodyHolder, {.at = {71, 135}, .anchor = {0, 0}, .z = 2}, {rock}},
        {handUp, BodyHolder, {.at = {228, 132}, .anchor = {0, 0}, .z = 2}, {rock}},
        {handUp, BodyHolder, {.at = {72, 135}, .anchor = {0, 0}, .z = 2}, {forever(slide({72, 135}, {78, 142}))}},
        {handAcross,
         BodyHolder,
         {.at = {252, 138}, .anchor = {1, 0}, .z = 2},
         {forever(slide({252, 138}, {249, 142}))}},
        {handAcross, BodyHolder, {.at = {99, 139}, .anchor = {1, 0}, .z = 2}, {johnySways()}},
        {handUp, BodyHolder, {.at = {228, 139}, .anchor = {0, 0}, .z = 2}, {johnySways()}},
    };
}

Action johnySways() { return forever(swing(2, 5)); }

Action johnySings() {
    std::vector<std::string> mouths;
    // The numbers stand in the order of showing. At 0.3 seconds each, the five mouths take 1.5
    // seconds a round.
    for (const int n : {3, 2, 5, 7, 6}) mouths.push_back(numbered("johny_poems_lips_%d.png", n));
    return forever(frames(0.3f, std::move(mouths)));
}

} // namespace game
