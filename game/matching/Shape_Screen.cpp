/*
 * Runs a game of dragging objects to the frames that show their shapes. setUp() creates the
 * sprites and a random starting set; Call_Random_Shape() then loads a set and
 * Call_Random_Possition() lays it out and times the entrances. Index k ties a frame, shape,
 * target, object and shadow together, whatever column the object stands in. During a drag a copy
 * moves in place of the hidden object. An object's opacity doubles as its state, and the round
 * ends when all of them are at `Placed`.
 */
#include "game/matching/Shape_Screen.h"

#include "engine/Stage.h"
#include "game/app/CommanClass.h"
#include "game/app/SceneManager.h"
#include "game/app/StoredCycle.h"
#include "game/matching/Gestures.h"
#include "game/matching/PlayCount.h"
#include "game/matching/ShapeRounds.h"

#include <algorithm>

namespace game {
namespace {

constexpr int RoundSets = std::size(ShapeRounds);
// In the order of a round set: middle, left, right. `ColumnX` runs from left to right, so the same
// index means different places in the two.
constexpr float FrameX[]{568, 298, 838};
constexpr float ColumnX[]{298, 568, 838};

/// The columns of the three objects.
constexpr int Arrangements[][3]{{2, 1, 0}, {1, 2, 0}, {2, 0, 1}, {1, 0, 2}, {0, 2, 1}};

/// The scales through which a waiting object breathes.
const std::vector<Vec2> IdleStyles[]{
    {{1, 1.05f}, {1, 1}, {0.9f, 1}, {1, 1}},
    {{1.05f, 1}, {1, 0.9f}, {1, 1}},
    {{1, 0.9f}, {1, 1}, {1.05f, 1}},
};

} // namespace

bool Shape_Screen::setUp() {
    addBackdrop("ShapeScreen_BG.png");
    placeStretched("ShapeScreen_Panel.png", {568, 80});
    HomeButton = addHomeButton(1000);

    // Every round brings its own pictures and places.
    const Pose standing{.scale = MinScale, .anchor = {0.5f, 0}};
    // A transparent sprite at a quarter of the usual scale, used for its position and small box.
    const auto addProbe = [this](Vec2 design) {
        return addSprite("ShapeScreen_Shape_7.png",
                         {.at = GetPositionMin(design), .scale = 0.25f * MinScale, .opacity = 0, .z = 100});
    };
    // Added before the objects, so that at equal z the shadows lie beneath them.
    for (Ref<Sprite>& shadow : shadows) shadow = addSprite("ShapeScreen_OBJ_1_S.png", standing);
    for (int k = 0; k < Pairs; ++k) {
        frames[k] = addSprite("ShapeScreen_Frame.png",
                              {.at = GetPositionMin({FrameX[k], 600}), .scale = MinScale, .anchor = {0.5f, 1}});
        shapes[k] = frames[k]->addSprite("ShapeScreen_Shape_7.png", {.at = {130, 130}});
        targets[k] = addProbe({FrameX[k], 440});
    }
    proxy = addProbe({320150, 775});
    for (Ref<Sprite>& object : objects) object = addSprite("ShapeScreen_OBJ_9.png", standing);
    dragCopy = place("ShapeScreen_OBJ_9.png", {515, 18535});
    dragCopy->visible = false;

    // Each visit starts at a random set, and Completed_Call() moves on from there.
    stage().settings.setInt("ShapeIndex1", randomBelow(RoundSets));
    Call_Random_Shape();
    playBackgroundMusic("BGSound_Puzzle.mp3");
    CallSound("Matchtheshapes.wav");
    InterstitialGate();
    return true;
}

void Shape_Screen::Call_Random_Shape() {
    TouchEnable(true);
    roundEnded = false;
    const int stored = stage().settings.getInt("ShapeIndex1");
    // A stored number outside the table falls back to the first set.
    const auto& round = ShapeRounds[stored >= 0 && stored < RoundSets ? stored : 0];
    for (int k = 0; k < Pairs; ++k) {
        const std::string stem = "ShapeScreen_OBJ_";
        shapes[k]->setPicture(numbered("ShapeScreen_Shape_%d.png", round[k].shape));
        shadows[k]->setPicture(stem + round[k].shadow + "_S.png");
        shadows[k]->visible = true;

        Sprite& object = *objects[k];
        object.setPicture(stem + round[k].object + ".png");
        object.position = GetPositionMin({ColumnX[k], round[k].y});
        // Ends the endless breathing of the last round, which would otherwise work against the new
        // pop-in.
        object.stopActions();
        object.opacity = Waiting;
        object.visible = true;
    }
    Call_Random_Possition();
}

void Shape_Screen::Call_Random_Possition() {
    // With {2, 1, 0}, object 0 goes to the right column, 1 to the middle and 2 to the left, while
    // their frames stand in the middle, left and right.
    const auto& columns = Arrangements[arrangementHistory.draw()];
    for (int k = 0; k < Pairs; ++k) {
        Sprite& object = *objects[k];
        // Sets x only; y was set for this round by Call_Random_Shape(), which must run first.
        object.position.x = ColumnX[columns[k]] * DesignScale.x;
        object.scale = 0;
        // Objects appear from left to right at 1.1, 1.4 and 1.7 seconds. A pop-in takes 0.45, so
        // the last is done at 2.15, before the breathing starts at 2.5.
        after(1.1f + 0.3f * static_cast<float>(columns[k]), [this, &object] { Call_Object_Animation(object); });
        shadows[k]->position = object.position - Vec2(0, 13 * MinScale);

        const float delay = 0.3f * static_cast<float>(k);
        shapes[k]->stopActions();
        shapes[k]->scale = 0;
        shapes[k]->run(sequence(wait(delay), popIn(1)));

        frames[k]->stopActions(); // What is left of the last round's wobble would leave the frame askew.
        frames[k]->rotation = 0;
        frames[k]->run(sequence(wait(0.2f + delay), wobble(5, 0.3f)));
    }
    after(2.5f, [this] {
        for (const Ref<Sprite>& object : objects) Call_Object_Cont_Anim(*object);
    });
}

void Shape_Screen::Call_Object_Animation(Sprite& object) {
    // Only the height overshoots, and the anchor at the foot keeps the object standing on its
    // spot.
    object.run(popIn({MinScale, 1.1f * MinScale}, {MinScale, 0.9f * MinScale}, MinScale));
}

void Shape_Screen::Call_Object_Cont_Anim(Sprite& object) {
    constexpr int Styles = std::size(IdleStyles);
    const int style = stage().settings.getInt("ShapeIndex_Anim");
    if (style < 0 || style >= Styles) return;
    // Moves on for each object, so neighbours do not breathe in the same way.
    advanceStoredCycle("ShapeIndex_Anim", Styles);

    std::vector<Action> steps;
    for (const Vec2 scale : IdleStyles[style]) steps.push_back(scaleTo(0.65f, scale * MinScale));
    object.run(forever(sequence(steps)));
}

void Shape_Screen::TouchOnSprite() {
    if (!touched(HomeButton)) return;
    HomeButton->run(pressPulse(MinScale, 0.85f));
    CallSound("MenuOpen.mp3");
    SceneManager::OnChooseBunch();
}

void Shape_Screen::onPick(int item) {
    CallSound("btn_click.mp3");
    // Must come while the object still has its picture and place, which the copy takes over. The
    // object itself is hidden from here on.
    standIn(*dragCopy, *objects[item], MinScale);
    objects[item]->opacity = Dragged;
    shadows[item]->visible = false;
}

void Shape_Screen::onCarry(int /*item*/, Vec2 finger) {
    moveToFinger(*dragCopy, finger);
    moveToFinger(*proxy, finger);
}

void Shape_Screen::onPlaced(int item) {
    dragCopy->visible = false;
    Shape_On_Board(item);
    CommanClass::OnRandomSound();
    // The check waits for the wobble, four moves of 0.5 seconds, so a round ends at least 2
    // seconds after a drop.
    frames[item]->run(sequence(wobble(5, 0.5f), call([this] { Completed_Call(); })));
}

void Shape_Screen::onMissed(int item) {
    dragCopy->visible = false;
    objects[item]->visible = shadows[item]->visible = true;
    objects[item]->opacity = Waiting;
    CallSound("negative_ding_1.mp3");
    // Four moves of 0.1 seconds that add up to zero, leaving the object upright.
    objects[item]->run(wobble(10, 0.1f));
}

void Shape_Screen::Shape_On_Board(int item) {
    // A frame is anchored at its top edge, hence the name; CallPartical() goes down from there.
    // The burst waits for the first growth, 0.25 seconds.
    const auto sparkle = [this, top = frames[item]->position] {
        CallPartical(top, "abcItemTouched_ShapeScreen.plist");
    };
    shapes[item]->run(
        sequence(scaleTo(0.25f, 1.2f), call(sparkle), scaleTo(0.25f, 1), scaleTo(0.25f, 1.2f), scaleTo(0.25f, 0.85f)));
    // Takes effect at once, so the object's picture is what grows and shrinks in the frame. The
    // next layout resets the final 0.85.
    shapes[item]->setPicture(objects[item]->picture());
    objects[item]->opacity = Placed;
}

void Shape_Screen::CallPartical(Vec2 frameTop, const std::string& definition) {
    burst(*this, definition, {.at = frameTop - Vec2(0, 220), .scale = MinScale, .z = 50}, 3);
}

void Shape_Screen::Completed_Call() {
    const auto placed = [](const Ref<Sprite>& object) { return object->opacity == Placed; };
    // If two drops come less than 2 seconds apart, the earlier wobble may already find everything
    // placed and end the round. `roundEnded` then turns away the later call, so the play is
    // counted once.
    if (roundEnded || !std::ranges::all_of(objects, placed)) return;

    roundEnded = true;
    countPlay("playCount_ShapeScreen");
    advanceStoredCycle("ShapeIndex1", RoundSets);
    // Keeps touches out of the second before Call_Random_Shape(), which turns them on again. The
    // set was advanced above so that it reads the new number.
    TouchEnable(false);
    after(1, [this] { Call_Random_Shape(); });
}

} // namespace game
