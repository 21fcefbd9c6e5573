/*
 * Runs the sorting of three animals by size, stage after stage. Load_All() replaces the pieces of
 * the old stage, and Position() deals the animals out to the starting places. The opacity of an
 * animal doubles as its state: a pick needs `Waiting`, and onTouchEnded() ends the stage once all
 * three are `Placed`. Completed_Call() then steps to the next stage and loads it after the
 * celebration. Index 0 is medium, 1 large and 2 small in animals, homes, targets and pairs alike.
 */
#include "game/matching/Sorted_By_Size.h"

#include "game/app/CommanClass.h"
#include "game/app/InterfaceJNI.h"
#include "game/app/SceneManager.h"
#include "game/matching/CelebrationEffects.h"
#include "game/matching/Gestures.h"
#include "game/matching/PlayCount.h"
#include "game/matching/SizeMotion.h"

#include <glm/common.hpp>

#include <algorithm>

namespace game {
namespace {

constexpr int StageCount = std::size(SizeStages);
// Indexed by size and the same in all stages, so a medium bird, which waits at 0.72, is carried at
// 0.8.
constexpr float CarriedScale[]{0.8f, 1, 0.6f};

/// Where an animal starts: at the start of the pair `slot`, moved by window pixels.
struct Start {
    int slot;
    float shift = 0;
};

// Entry k of a row is the place of animal k. In the first row the medium animal takes the small
// one's start, the large the medium one's and the small the large one's. A row has to name three
// different slots, or two animals would cover each other. The number of rows goes with the 4 in
// `layoutHistory`.
constexpr Start Layouts[][3]{
    {{2}, {0}, {1}},
    {{1, -50}, {2}, {0, -50}},
    {{1}, {0}, {2}},
    {{0, -30}, {2}, {1, -50}},
};

/// The design points about which a fish can swim and stay in the water.
constexpr Rect Pond{{200, 0}, {736, 120}};

} // namespace

bool Sorted_By_Size::setUp() {
    stageIndex = randomBelow(StageCount);
    Background = addBackdrop(current().background);
    HomeButton = addHomeButton(1000);

    // Probes only mark places for meets(). They are transparent and wait far outside the window
    // until a stage or a drag moves them.
    const auto addProbe = [this](float size) {
        return addSprite("SortedBySize_Star.png",
                         {.at = GetPositionMin({33000, 690}), .scale = size * MinScale, .opacity = 0, .z = 10});
    };
    targets = {addProbe(0.3f), addProbe(0.3f), addProbe(0.2f)};
    proxy = addProbe(0.2f);
    proxy->tint = Black;

    // Needs the backdrop and the probes, because it changes the picture of the one and moves the
    // others.
    Load_All();
    InterfaceJNI::BannerHide();
    InterstitialGate();
    playBackgroundMusic("BGSound_Puzzle.mp3");
    CallSound("SortbySize.wav");
    return true;
}

void Sorted_By_Size::Load_All() {
    // `homes` and `animals` point to some of these same pieces, so they are stale from here until
    // the loops below refill them.
    for (const Ref<Sprite>& piece : stagePieces) piece->remove();
    stagePieces.clear();

    const SizeStage& next = current();
    Background->setPicture(next.background);
    if (next.theme == SizeTheme::Fish) addPond();
    for (const int k : {1, 0, 2}) homes[k] = addStanding(next.home, next.pairs[k].home, next.pairs[k].homeScale, 0);
    for (int k = 0; k < Sizes; ++k) {
        animals[k] = addStanding(next.animal, next.pairs[k].start, next.pairs[k].scale, next.animalZ);
        targets[k]->position = aboveHome(k, next.pairs[k].target);
    }
    if (next.front)
        for (const SizePair& pair : next.pairs) addStanding(next.front, pair.home, pair.homeScale, next.frontZ);

    // The starts given above are provisional; this call replaces them with a drawn layout.
    Position();
    TouchEnable(true);
}

void Sorted_By_Size::addPond() {
    const Ref<Sprite> water = stagePieces.emplace_back(placeStretched("SortedBySize_FishWater.png", {568, 170}, 3));
    water->opacity = 200;
    // The last step returns to full size, so the loop repeats without a jump.
    water->run(forever(scaleTo(1.2f, DesignScale * Vec2(0.95f, 1)), scaleTo(0.85f, DesignScale * Vec2(1, 0.95f)),
                       scaleTo(1.2f, DesignScale)));
    stagePieces.push_back(placeStretched("SortedBySize_FishStone.png", {568, 170}, 4));
}

Ref<Sprite> Sorted_By_Size::addStanding(const std::string& picture, Vec2 design, float size, int z) {
    // Entering the piece in `stagePieces` is what gets it removed with the stage. The anchor at
    // the foot lets animals and homes of different sizes stand on the given point.
    return stagePieces.emplace_back(
        addSprite(picture, {.at = GetPositionMin(design), .scale = size * MinScale, .anchor = {0.5f, 0}, .z = z}));
}

Vec2 Sorted_By_Size::aboveHome(int item, Lift lift) const {
    // With a MinScale of 0.5, the medium bird's target lies 110 * 0.5 = 55 pixels above the foot
    // of the cage, while the medium dog's stays at 50 pixels whatever the scale.
    return GetPositionMin(current().pairs[item].home) + Vec2(0, lift.scaled * MinScale + lift.pixels);
}

void Sorted_By_Size::Position() {
    const auto& layout = Layouts[layoutHistory.draw()];
    for (int k = 0; k < Sizes; ++k) {
        animals[k]->position = GetPositionMin(current().pairs[layout[k].slot].start) + Vec2(layout[k].shift, 0);
        if (current().theme == SizeTheme::Fish) letSwim(k);
    }
}

/// A fish swims on from where it was picked, so without bounds tap after tap would lead it out of the window.
void Sorted_By_Size::letSwim(int item) {
    Sprite& fish = *animals[item];
    // Only the centre of the laps is limited, to design x 200 to 936 and y 0 to 120. The fish
    // itself is not moved at once but swims there on its first leg.
    SizeMotion::swimInPond(
        fish, item, glm::clamp(fish.position, GetPositionMin(Pond.origin), GetPositionMin(Pond.origin + Pond.size)));
}

void Sorted_By_Size::TouchOnSprite() {
    if (touched(HomeButton)) SceneManager::OnChooseBunch();
}

void Sorted_By_Size::onPick(int item) {
    CallSound("button_general.mp3");
    Sprite& animal = *animals[item];
    const float size = CarriedScale[item] * MinScale;
    // Hardly differs from full opacity to the eye, yet canPick() now refuses this animal.
    animal.opacity = Dragged;
    // Otherwise the laps of a swimming fish would pull against the finger.
    animal.stopActions();
    animal.scale = size;
    animal.run(pressPulse(size, 0.85f, 0.2f));
}

void Sorted_By_Size::onCarry(int item, Vec2 finger) {
    moveToFinger(*animals[item], finger);
    // A waiting fish has z 2, beneath the water at 3 and the stones at 4.
    if (current().theme == SizeTheme::Fish) animals[item]->setZ(5);
    moveToFinger(*proxy, finger + Vec2(0, 100));
}

/// The proxy rides so high that it overshoots the target when the finger comes in from the side, onto the home itself.
bool Sorted_By_Size::fits(int item) const {
    // The second test takes the animal's foot point, and both look only at the home of its own
    // size.
    return meets(*proxy, *targets[item]) || homes[item]->contains(animals[item]->position);
}

void Sorted_By_Size::onPlaced(int item) {
    current().sound ? CallSound(current().sound) : CommanClass::OnRandomSound();
    animals[item]->opacity = Placed;
    // Has to come before settle(), which starts the endless movement in the home.
    animals[item]->stopActions();
    settle(item);
    CallPartical(animals[item]->position, "abcItemTouched_ShapeScreen.plist");
}

void Sorted_By_Size::settle(int item) {
    Sprite& animal = *animals[item];
    const SizePair& pair = current().pairs[item];
    animal.position = aboveHome(item, pair.settled);
    animal.scale = pair.settledScale * MinScale;
    // Puts the animal between the home at z 0 and its front part at 2 or 3.
    if (current().front) animal.setZ(1);

    switch (current().theme) {
    case SizeTheme::Dogs:
    case SizeTheme::Stars: break;
    case SizeTheme::Ducks: SizeMotion::bobInTub(animal, item); break;
    case SizeTheme::Birds:
        // The position stays as it is but now marks the middle of the bird, so it swings about its
        // middle and not about its feet.
        animal.anchor = {0.5f, 0.5f};
        animal.setPicture("SortedBySize_BirdInCage.png");
        SizeMotion::swingInCage(animal, item);
        break;
    case SizeTheme::Fish:
        animal.anchor = {0.5f, 0.5f};
        SizeMotion::swimInBowl(animal, item);
        break;
    }
}

void Sorted_By_Size::onMissed(int item) {
    Sprite& animal = *animals[item];
    // Comes before putBack(), or a press pulse still running could go on changing the scale
    // afterwards.
    animal.stopActions();
    putBack(item);
    animal.setZ(current().animalZ);
    animal.opacity = Waiting;
    if (current().theme == SizeTheme::Fish) letSwim(item);
}

void Sorted_By_Size::onTouchEnded(const Touch& touch) {
    // The base class goes first, so a drop settled by this very touch is already counted below.
    DragLayer::onTouchEnded(touch);
    if (std::ranges::all_of(animals, [](const Ref<Sprite>& animal) { return animal->opacity == Placed; }))
        Completed_Call();
}

void Sorted_By_Size::CallPartical(Vec2 at, const std::string& definition) {
    burst(*this, definition, {.at = at, .scale = MinScale, .z = 50}, 2);
}

void Sorted_By_Size::Completed_Call() {
    countPlay("playCount_Sorted_By_Size");
    // From here current() means the coming stage, although the old one stays in view for 2
    // seconds. After stage 4 follows (4 + 1) % 5 = 0.
    stageIndex = (stageIndex + 1) % StageCount;
    TouchEnable(false);
    // Makes the test in onTouchEnded() fail, so another finger lifted during the pause cannot
    // finish the stage a second time.
    animals[0]->opacity = StageFinished;
    CelebrationEffects::CallPartical_1(*this);
    after(2, [this] { Load_All(); });
}

} // namespace game
