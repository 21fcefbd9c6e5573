/*
 * Lets the child pop lettered balloons in index order. The first `BalloonSlots` balloons fly in at
 * once, and popping balloon k sends off balloon k + BalloonSlots, which uses the same resting
 * place. A flight ends in Balloon_Call(), which starts the endless drifting. A popped balloon is
 * hidden, and that alone tells TouchOnSprite() which one is next, while its letter joins a row of
 * collected ones. The last pop leads through the celebration to the scene manager.
 */
#include "game/matching/Tapping_Object.h"

#include "game/app/InterfaceJNI.h"
#include "game/app/Progress.h"
#include "game/app/SceneManager.h"
#include "game/app/StoredCycle.h"
#include "game/matching/CelebrationEffects.h"

#include <algorithm>

namespace game {

bool Tapping_Object::setUp() {
    addBackdrop("BackGround_11.png");
    HomeButton = addHomeButton(5);

    const BalloonLayout& layout = BalloonLayouts[advanceStoredCycle("position", std::size(BalloonLayouts))];
    for (int k = 0; k < Letters; ++k) {
        const int slot = k % BalloonSlots;
        // The numbers in a layout count from 1.
        const BalloonPlace& spot = BalloonPlaces[layout[slot] - 1];
        restPoints[slot] = GetPositionMin(spot.rest);
        balloons[k] = place(numbered("Balloon_%d.png", BalloonColours[k]), spot.entry, 0.66f);
        letters[k] = place(numbered("Tapping_Object_Letter_%d.png", k + 1), spot.entry, 0.66f);
    }
    for (int k = 0; k < BalloonSlots; ++k) BalloonFlyIn(k);

    stopBackgroundMusic();
    InterfaceJNI::BannerHide();
    return true;
}

void Tapping_Object::BalloonFlyIn(int k) {
    const Vec2 rest = restPoints[k % BalloonSlots];
    // Letter and balloon run the same flight, so they stay together. It overshoots the resting
    // place by 20 design points and sinks back.
    const Action flight = sequence(wait(BalloonPauses[k]), moveTo(2, rest),
                                   moveTo(0.3f, rest + GetPositionMin({0, 20})), moveTo(2, rest));
    letters[k]->run(flight);
    balloons[k]->run(sequence(flight, call([this, k] { Balloon_Call(k); })));
}

void Tapping_Object::Balloon_Call(int k) {
    const BalloonWobble& wobble = drift::Wobbles[k % BalloonSlots];
    std::vector<Action> legs;
    // The points are fixed from where the balloon is now, so the loop cannot wander off. This
    // relies on the flight being over.
    for (const Vec2 leg : wobble.legs) legs.push_back(moveTo(0.65f, balloons[k]->position + GetPositionMin(leg)));
    const Action path = forever(sequence(legs));
    letters[k]->run(path);
    balloons[k]->run(path);
    // Only the balloon turns; the letter follows the path but stays upright.
    balloons[k]->run(forever(wait(wobble.first.pause), rotateBy(2, wobble.first.degrees), wait(wobble.second.pause),
                             rotateBy(2, wobble.second.degrees)));
}

void Tapping_Object::TouchOnSprite() {
    if (touched(HomeButton)) {
        SceneManager::OnChooseBunch();
        return;
    }
    // Finds the lowest balloon not yet popped. If none is left, `next` is the end, the second
    // search is empty and the method returns before pop() could get a bad index.
    const auto next = std::ranges::find(balloons, true, &Sprite::visible);
    const auto hit =
        std::find_if(next, balloons.end(), [this](const Ref<Sprite>& balloon) { return touched(balloon); });
    if (hit == balloons.end()) return;
    // A touch on a later balloon only makes a sound and changes nothing.
    hit == next ? pop(static_cast<int>(next - balloons.begin())) : CallSound("C_sound1.mp3");
}

void Tapping_Object::pop(int k) {
    // Letter_Show_Call() reads both this and `Level_Index`, so they are set before it is called.
    poppedAt = balloons[k]->position;
    Level_Index = k + 1;
    Letter_Show_Call();
    letters[k]->stopActions();
    // Also cancels a flight under way, whose final call would otherwise set the popped balloon and
    // its letter drifting.
    balloons[k]->stopActions();

    run(sequence(call(Letter_Show_Call1), playSound(numbered("Alphabet_%d.mp3", k + 1))));
    if (k == Letters - 1) after(1, [this] { Completed_Call(); });
    CallSound("button_general.mp3");
    balloons[k]->visible = false;
    letters[k]->scale = 0.3f * MinScale;
    // The last `BalloonSlots` pops have no successor to send.
    if (k + BalloonSlots < Letters) BalloonFlyIn(k + BalloonSlots);
}

void Tapping_Object::Letter_Show_Call() {
    CallPartical(poppedAt, "Balloon1.plist");
    const int collected = Level_Index;
    // Places the whole row anew to keep it centred: three letters stand at x 528, 568 and 608, and
    // a fourth moves them 20 to the left.
    for (int i = 0; i < collected; ++i)
        letters[i]->position = GetPositionMin({568 + 40 * i - 20 * (collected - 1), 500});
}

void Tapping_Object::CallPartical(Vec2 at, const std::string& definition) {
    burst(*this, definition, {.at = at, .scale = 0.5f * MinScale, .z = 50}, 3);
}

void Tapping_Object::Completed_Call() {
    CallSound("done.mp3");
    CelebrationEffects::CallPartical_1(*this);
    after(2.75f, Completed_Call_1);
}

void Tapping_Object::Completed_Call_1() { SceneManager::OnTapping_Object(); }

} // namespace game
