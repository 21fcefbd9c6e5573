/*
 * Runs one fish round a cycle of tub, hook and basket, with `place`, `mouth` and `house` as its
 * state. The screen adds the catch box and then calls wake, which sets off the mouth cycle and the
 * periodic twirls. A bite is judged from that state; hangOn and landIn then move the fish on and
 * leave lookalikes on the rod and in the basket. The real face stays hidden meanwhile, until
 * Static_Animation has counted out the stay and twirls it back into view.
 */
#include "game/puzzles/Fish.h"

namespace game {
namespace {

// Points are in the face picture's own space, so they fit both Face and a likeness made from the
// same picture.
struct Eye {
    const char* lid;
    Vec2 lidAt;
    Vec2 ballAt;
    Vec2 glanceAt;
};

constexpr std::array<Eye, 2> Eyes{{
    {.lid = "Fish_%d_Eye_Right.png", .lidAt = {28, 68}, .ballAt = {36, 68}, .glanceAt = {47, 74}},
    {.lid = "Fish_%d_Eye_Left.png", .lidAt = {95, 82}, .ballAt = {96, 74}, .glanceAt = {109, 72}},
}};

constexpr float MouthY = 31;

Ref<Sprite> addLid(Node& face, const FishKind& kind, const Eye& eye) {
    return face.addSprite(numbered(eye.lid, kind.number), {.at = eye.lidAt});
}

Ref<Sprite> addBall(Node& face, const Eye& eye) { return face.addSprite("eye_ball.png", {.at = eye.ballAt}); }

} // namespace

Fish::Fish(const FishKind& which) : Sprite("fish_house.png"), kind(which) {
    const bool blinks = kind.eyes == FishEyes::Blink;
    Face = addSprite(numbered("Fish_%d_Face.png", kind.number), {.at = {87, 87}});
    for (const Eye& eye : Eyes) {
        // The lid starts out shown: fish 1 has it for 0.9 seconds, then goes 2 seconds without it.
        if (blinks)
            addLid(*Face, kind, eye)->run(forever(wait(kind.eyeWait), hide(), wait(2), show()));
        else
            addBall(*Face, eye)
                ->run(forever(wait(kind.eyeWait), moveTo(0.3f, eye.glanceAt), wait(kind.glanceSeconds),
                              moveTo(0.3f, eye.ballAt)));
    }
    Mouth = Face->addSprite(blinks ? kind.closedMouth : "Fish_3_Face_Close.png", {.at = {kind.mouthX, MouthY}});
}

// The box is a child of the screen, so the face's twirls leave it still. It must exist before
// bites dereferences it.
void Fish::addCatchBox(SceneLayer& screen) {
    const Vec2 at = screen.fishingPlace(kind.house - Vec2(0, 40));
    CatchBox = screen.addSprite(picture(), {.at = at, .scale = 0.5f * screen.MinScale, .opacity = 0});
}

void Fish::wake() {
    every(kind.twirlPeriod, [this] { Static_Animation(); });
    const Action turn = call([this] { Face_Animation(); });
    // The mouth starts Closed, so this call opens it. The loop then holds it open for 4 seconds
    // and closed for 2.5.
    Face_Animation();
    run(forever(wait(4), turn, wait(2.5f), turn));
}

void Fish::Face_Animation() {
    mouth = mouth == MouthState::Open ? MouthState::Closed : MouthState::Open;
    Mouth->setPicture(mouth == MouthState::Open ? kind.openMouth : kind.closedMouth);
}

/// Runs once a period, and again at the end of each twirl.
void Fish::Static_Animation() {
    if (place == Place::Basket) {
        // With a headStart of 1, the first stay ends on the third call and later ones on the
        // second, as the count restarts at 1.
        if (++periodsInBasket < 3) return;
        periodsInBasket = kind.headStart;
        place = Place::Tub;
        twirl(show());
    } else if (house == HouseState::Twirling) {
        house = HouseState::Resting;
    } else {
        // The call that ends the twirl sets Resting again 0.7 seconds later, well within the
        // shortest period of 2.2.
        house = HouseState::Twirling;
        twirl(wait(0));
    }
}

void Fish::twirl(const Action& halfway) {
    Face->rotation = 0; // The hook may have cut the last twirl short.
    Face->run(sequence(together(rotateBy(0.4f, 360), scaleTo(0.4f, 0.4f)), halfway,
                       together(rotateBy(0.3f, 360), scaleTo(0.3f, 1)), call([this] { Static_Animation(); })));
}

bool Fish::bites(const Node& hookProbe) const {
    return place == Place::Tub && house == HouseState::Resting && mouth == MouthState::Open &&
           meets(hookProbe, *CatchBox);
}

Ref<Sprite> Fish::hangOn(Node& rod) {
    place = Place::Hook;
    // Also ends a return twirl whose show() is still to come, which would reveal the face while
    // the fish hangs on the rod.
    Face->stopActions();
    Face->visible = false;

    const bool blinks = kind.eyes == FishEyes::Blink;
    Ref<Sprite> likeness = rod.addSprite(Face->picture(), {.at = {27, 125}, .rotation = 180});
    if (!blinks)
        for (const Eye& eye : Eyes) addBall(*likeness, eye);
    likeness->addSprite("close_face_1.png", {.at = {blinks ? 70 : 74, MouthY}});
    return likeness;
}

void Fish::landIn(Node& basket) {
    place = Place::Basket;

    const bool blinks = kind.eyes == FishEyes::Blink;
    const Vec2 spot = kind.basketLeast + Vec2{randomBelow(kind.basketSpread.x), randomBelow(kind.basketSpread.y)};
    const Ref<Sprite> likeness =
        basket.addSprite(Face->picture(), {.at = spot, .scale = 0.6f, .rotation = blinks ? -60.0f : 0});
    if (blinks)
        for (const Eye& eye : Eyes) addLid(*likeness, kind, eye);
    likeness->addSprite(blinks ? "close_face_1.png" : "close_face.png", {.at = {74, MouthY}});
}

} // namespace game
