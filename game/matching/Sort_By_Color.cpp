/*
 * Runs rounds in which one object of each colour is dragged from the shelf to its box. Load_All()
 * dresses and shows the set named by `nextSet`, then swaps the sets. During a drag only `dragCopy`
 * moves; a hit counts at once in the box and shows a twin of the object there. When the twin has
 * landed, Completed_Call() decides whether the round is over, and after the last round
 * Completed_Call_1() empties the boxes for a new game.
 */
#include "game/matching/Sort_By_Color.h"

#include "game/app/CommanClass.h"
#include "game/app/SceneManager.h"
#include "game/matching/CelebrationEffects.h"
#include "game/matching/Gestures.h"
#include "game/matching/PlayCount.h"

#include <algorithm>

namespace game {
namespace {

// The values serve as indexes into `slots` and as positions: slot - 1 gives -1, 0 or 1 steps from
// the middle of the panel.
enum Slot { L, M, R };

// The slots of yellow, red and green. Set A moves on through its rows with every round; set B stays.
constexpr Slot SlotsOfSetA[][3]{{M, R, L}, {R, L, M}, {L, R, M}};
constexpr Slot SlotsOfSetB[3]{M, L, R};

/// How a sorted object lies in its box, in the box's units.
struct Resting {
    Vec2 at;
    float rotation;
    float scale;
};

// Indexed by colour, then by variant - 1, because variants count from 1 as in the picture names.
constexpr Resting InBox[3][4]{
    {{{70, 150}, -80, 0.5f}, {{125, 150}, 20, 0.5f}, {{140, 145}, -60, 0.5f}, {{55, 145}, 0, 0.5f}},
    {{{70, 160}, -80, 0.5f}, {{125, 150}, 20, 0.5f}, {{55, 145}, 60, 0.6f}, {{140, 145}, -60, 0.6f}},
    {{{55, 160}, -80, 0.6f}, {{125, 160}, 20, 0.6f}, {{55, 145}, 0, 0.6f}, {{140, 145}, -60, 0.6f}},
};

std::string objectPicture(int colour, int variant) {
    return numbered("Sorting_Screen_object_%d_%d.png", colour + 1, variant);
}

} // namespace

bool Sort_By_Color::setUp() {
    addBackdrop("Sorting_Screen_Bg.png");
    HomeButton = addHomeButton(1000);
    const Vec2 stand = placeStretched("Sorting_Screen_Stand.png", {568, 70})->position;
    for (const int colour : {Yellow, Red, Green}) addBox(colour, stand + Vec2(275 * (colour - 1), 15) * MinScale);
    addShelf();
    dragCopy = place(objectPicture(Yellow, 1), {3200, 835}, 1, 5);
    dragCopy->visible = false;

    // Comes after the boxes, the shelf and its objects, since it writes to all of them.
    Load_All();
    playBackgroundMusic("BGSound_Puzzle.mp3");
    CallSound("Dragthesamecolorobjectsintothebox.wav");
    InterstitialGate();
    return true;
}

void Sort_By_Color::addBox(int colour, Vec2 foot) {
    Box& box = boxes[colour];
    box.body = addSprite(numbered("Sorting_Screen_Box_%d_2.png", colour + 1),
                         {.at = foot, .scale = MinScale, .anchor = {0.5f, 0}, .z = 1});
    box.body->addSprite(numbered("Sorting_Screen_Box_%d_1.png", colour + 1), {.at = {96, 78}, .z = 10});
    for (int i = 0; i < Variants; ++i) {
        const Resting& resting = InBox[colour][i];
        box.contents[i] =
            box.body->addSprite(objectPicture(colour, i + 1),
                                {.at = resting.at, .scale = 0.6f, .rotation = resting.rotation, .visible = false});
    }
    // One picture serves for the targets of all three boxes, so the drop areas are equally large
    // whatever the colour.
    box.target = addSprite(objectPicture(Red, 1),
                           {.at = foot + Vec2(0, 100) * MinScale, .scale = 0.35f * MinScale, .opacity = 0});
}

void Sort_By_Color::addShelf() {
    const Vec2 panel = place("Sorting_Screen_panel.png", {568, 395})->position;
    for (const int slot : {L, M, R}) slots[slot] = panel + Vec2(230 * (slot - 1), 125) * MinScale;
    // Set B stays where it is put here. Set A gets its real places from Possition_Call_UpperPart()
    // before it is first shown.
    for (const int colour : {Yellow, Red, Green})
        for (const Set set : {A, B})
            panelObject(colour, set) =
                addSprite(objectPicture(colour, 1), {.at = slots[SlotsOfSetB[colour]], .visible = false});
}

void Sort_By_Color::Load_All() {
    Load_Yellow_Object();
    Load_Red_Object();
    Load_Green_Object();
    Possition_Call_UpperPart();
    TouchEnable(true);

    // Both sets start from nothing, and only the one whose turn it is grows back. Set A appears
    // after 0, 0.3 and 0.6 seconds, set B after 0.9, 1.2 and 1.5.
    for (const Ref<Sprite>& object : panelObjects) object->scale = 0;
    for (const int colour : {Yellow, Red, Green}) {
        const float delay = (nextSet == A ? 0 : 0.9f) + 0.3f * static_cast<float>(colour);
        panelObject(colour, nextSet)->run(sequence(wait(delay), show(), popIn(MinScale)));
    }
    // Has to come last: loadObject() and the loop above both use `nextSet` for the round being
    // built.
    nextSet = nextSet == A ? B : A;
}

void Sort_By_Color::loadObject(Colour colour) {
    Box& box = boxes[colour];
    // Has to be 1 to 4, as variant - 1 picks the twin in the box. A repeat within one game would
    // show a twin that already lies there, and the box would stay one object short.
    box.variant = box.history.drawFromOne();
    panelObject(colour, nextSet)->setPicture(objectPicture(colour, box.variant));
}

void Sort_By_Color::Possition_Call_UpperPart() {
    for (const int colour : {Yellow, Red, Green})
        panelObject(colour, A)->position = slots[SlotsOfSetA[slotRotation][colour]];
    // Moves on in set B's rounds too, so set A, on show in every second round, meets the rows in
    // the order 0, 2, 1.
    slotRotation = (slotRotation + 1) % static_cast<int>(std::size(SlotsOfSetA));
}

void Sort_By_Color::TouchOnSprite() {
    if (!touched(HomeButton)) return;
    HomeButton->run(pressPulse(MinScale, 0.85f));
    SceneManager::OnChooseBunch();
}

void Sort_By_Color::onPick(int item) {
    CallSound("button_general.mp3");
    standIn(*dragCopy, *panelObjects[item], MinScale);
}

void Sort_By_Color::onCarry(int /*item*/, Vec2 finger) { moveToFinger(*dragCopy, finger); }

// Only the box of the object's own colour is tested. Item 3, the red object of set B, gives 3 / 2
// = 1, the red box.
bool Sort_By_Color::fits(int item) const { return meets(*dragCopy, *boxes[colourOf(item)].target); }

void Sort_By_Color::onPlaced(int item) {
    Box& box = boxes[colourOf(item)];
    // Counted before the twin has landed, so the landing that comes first can already find the
    // round complete.
    ++box.sorted;
    dragCopy->visible = false;
    CommanClass::OnRandomSound();

    const Resting& resting = InBox[colourOf(item)][box.variant - 1];
    Sprite& object = *box.contents[box.variant - 1];
    object.visible = true;
    object.stopActions();
    // The twin starts a little larger, up and to the right of its resting place, and hops down
    // from there.
    object.scale = 0.95f;
    object.position = resting.at + Vec2(30, 40);
    const auto sparkle = [this, foot = box.body->position] { CallPartical(foot, "abcItemTouched_ShapeScreen.plist"); };
    object.run(sequence(together(jumpTo(0.35f, resting.at, 60, 1), scaleTo(0.35f, resting.scale), call(sparkle),
                                 playSound("Object_Tap.mp3")),
                        call([this] { Completed_Call(); })));

    // A bounce still under way would mix with the new one and could leave the box at a wrong size.
    box.body->stopActions();
    box.body->scale = MinScale;
    box.body->run(sequence(scaleTo(0.2f, {1.1f * MinScale, 1.15f * MinScale}), scaleTo(0.2f, MinScale)));
}

void Sort_By_Color::onMissed(int item) {
    CallSound("negative_ding_1.mp3");
    dragCopy->visible = false;
    // The object itself was not moved during the drag, so showing it again is enough to put it
    // back.
    panelObjects[item]->visible = true;
}

void Sort_By_Color::CallPartical(Vec2 boxFoot, const std::string& definition) {
    burst(*this, definition, {.at = boxFoot + Vec2(0, 105), .scale = MinScale, .z = 50}, 3);
}

// Runs at each landing. If the last two objects of round one are in flight together, the first
// landing finds every count at 1 > 0 and ends the round; the second then compares 1 > 1 and
// returns.
void Sort_By_Color::Completed_Call() {
    // Counting rounds, not latching them, also stops an object that lands after the next round has begun.
    if (!std::ranges::all_of(boxes, [this](const Box& box) { return box.sorted > roundsFinished; })) return;

    // Load_All() turns touch on again, after the short pause or after the celebration.
    TouchEnable(false);
    if (++roundsFinished < Variants) {
        after(0.2f, [this] { Load_All(); });
        return;
    }
    CallSound("done.mp3");
    CelebrationEffects::CallPartical_1(*this);
    after(2.5f, [this] { Completed_Call_1(); });
}

void Sort_By_Color::Completed_Call_1() {
    countPlay("playCount");
    // Both counts have to go back together. With `roundsFinished` left at 4, a box would need five
    // objects before the first round could end. `nextSet` and `slotRotation` run on into the new
    // game.
    roundsFinished = 0;
    for (Box& box : boxes) {
        box.sorted = 0;
        for (const Ref<Sprite>& object : box.contents) object->visible = false;
    }
    Load_All();
}

} // namespace game
