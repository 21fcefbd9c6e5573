/*
 * Runs a drag game in rounds. setUp() creates the sprites once, and Load_All_Item() gives them new
 * pictures and places for a round. One index ties together a category, its piece, box, target and
 * picture history; a layout changes only where they stand. The drag callbacks then move a piece
 * with the finger and either join it to its box or send it back. A hidden piece counts as placed,
 * and once none is visible the next round is loaded.
 */
#include "game/matching/JointPicture.h"

#include "engine/scene/Clip.h"
#include "game/app/CommanClass.h"
#include "game/app/InterfaceJNI.h"
#include "game/app/SceneManager.h"
#include "game/matching/CelebrationEffects.h"
#include "game/matching/IdleExclamation.h"

#include <algorithm>

namespace game {
namespace {

using namespace PictureHalves;

constexpr Vec2 BoxCentre{153, 123};
constexpr float BoxScale = 0.775f;
constexpr float WaitingScale = 0.5f;

// show() brings back a piece that onPlaced() hid in the round before.
void popIn(Node& node, float rest) {
    node.scale = 0;
    node.run(sequence(show(), scaleTo(0.5f, rest), pressPulse(rest, 0.9f)));
}

/// Shows in the box as much of the picture as the mask covers. Returns the mask, which lies behind it.
Ref<Sprite> addHalf(Node& box, const Half& half, const std::string& picture, float scale) {
    Ref<Sprite> mask = box.addSprite(half.mask, {.at = BoxCentre});
    // One mask image serves two opposite halves, since flipping it covers the other side.
    mask->flippedX = half.flippedX;
    mask->flippedY = half.flippedY;
    box.add<Clip>({}, mask, 0.1f)->addSprite(picture, {.at = BoxCentre, .scale = scale});
    return mask;
}

} // namespace

bool JointPicture::setUp() {
    Background = addBackdrop("screenlv_bg.png");
    HomeButton = addHomeButton(1000);
    Proxy = addMarker(0);
    Tray = place("JointPicture_Penal.png", {568, 100}, 1, 1);
    // The four lists grow in step, so that one index fits them all. Pieces are children of the
    // tray and take positions in its space; boxes and targets belong to the screen.
    for (const Category& category : Categories) {
        Pieces.push_back(Tray->addSprite("JointPicture_Box.png", {.opacity = 0}));
        Boxes.push_back(addSprite("JointPicture_Box.png"));
        Targets.push_back(addMarker(100));
        pictureHistories.emplace_back(category.pictureCount);
    }
    // Indexes the lists filled above, so it has to come after the loop.
    Load_All_Item();

    playBackgroundMusic("BGSound_Puzzle.mp3");
    run(sequence(wait(1.65f), playSound("completeThePicture.mp3")));
    scheduleIdleExclamations(*this);
    InterfaceJNI::BannerHide();
    InterstitialGate();
    return true;
}

/// An unseen sprite of which only the box counts, parked outside the window.
Ref<Sprite> JointPicture::addMarker(int z) {
    Ref<Sprite> marker = place("BT_setting_1.png", {568340, 530}, 0.5f, z);
    marker->opacity = 0;
    return marker;
}

void JointPicture::Load_All_Item() {
    // Lies over the change of pictures and removes itself after fading for a second.
    const Ref<Sprite> Veil = addBackdrop("Black_Screen.png", 1000);
    Veil->opacity = 200;
    Veil->run(sequence(fadeOut(1), removeSelf()));

    for (int pair = 0; pair < PairCount; ++pair) {
        loadPair(pair);
        popIn(*Boxes[pair], BoxScale * MinScale);
        popIn(*Pieces[pair], WaitingScale);
    }
    Position_Call();
    // These clicks run on the first piece, so picking it within 0.8 seconds also cancels the
    // second one.
    Pieces.front()->run(sequence(playSound("button_touch.mp3"), wait(0.8f), playSound("button_touch.mp3")));
}

void JointPicture::loadPair(int pair) {
    const Category& category = Categories[pair];
    const std::string picture = numbered(category.pictures, pictureHistories[pair].drawFromOne());

    Sprite& box = *Boxes[pair];
    // Clears what showWhole() left from the last round. The name set next is how showWhole() finds
    // the picture again.
    box.removeChildren();
    box.name = picture;
    box.addSprite(picture, {.at = BoxCentre, .scale = category.boardScale, .opacity = 140, .tint = Black});
    addHalf(box, category.onBoard, picture, category.boardScale);

    // The piece has no children here: it is new in the first round, and onPlaced() emptied it in
    // later ones.
    addHalf(*Pieces[pair], category.inTray, picture, category.trayScale)->opacity = 0;
}

// Layout numbers start at 1, list indexes at 0. With the second layout, i = 0 puts the third box
// and its target on the upper left cell, and the sixth piece in the first tray slot.
void JointPicture::Position_Call() {
    const TrayLayout& layout = TrayLayouts.at(layoutHistory.drawFromOne() - 1);
    for (int i = 0; i < PairCount; ++i) {
        const int box = layout.boxes[i] - 1;
        Targets[box]->position = Boxes[box]->position = GetPositionMin(GridCells[i]);
        Pieces[layout.pieces[i] - 1]->position = TraySlots[i];
    }
}

void JointPicture::TouchOnSprite() {
    if (touched(HomeButton)) SceneManager::OnChooseBunch();
}

void JointPicture::onPick(int pair) {
    CallSound("button_general.mp3");
    Sprite& piece = *Pieces[pair];
    // A pop-in still running would go on changing the scale set below.
    piece.stopActions();
    piece.scale = BoxScale;
    piece.run(pressPulse(BoxScale, 0.9f, 0.25f));
}

void JointPicture::onCarry(int pair, Vec2 finger) {
    moveToFinger(*Pieces[pair], finger);
    moveToFinger(*Proxy, finger);
}

// Tests the unseen proxy against the piece's own target only, so a wrong box never accepts it.
bool JointPicture::fits(int pair) const { return meets(*Proxy, *Targets[pair]); }

// The piece must be hidden before Completed_Call(), which looks for visible ones.
void JointPicture::onPlaced(int pair) {
    CallPartical(Boxes[pair]->position, "abcItemTouched_ShapeScreen.plist");
    CommanClass::OnRandomSound();
    Pieces[pair]->visible = false;
    Pieces[pair]->removeChildren();
    showWhole(pair);
    Completed_Call();
}

void JointPicture::onMissed(int pair) {
    CallSound("negative_ding_1.mp3");
    Sprite& piece = *Pieces[pair];
    piece.stopActions();
    piece.position = recordedPlace();
    piece.scale = WaitingScale;
}

void JointPicture::showWhole(int pair) {
    const Category& category = Categories[pair];
    Sprite& box = *Boxes[pair];
    box.removeChildren();
    // Shapes begin at the box's scale and are pulsed to 1; the other categories begin at the 0.45
    // they also end with.
    box.addSprite(box.name, {.at = BoxCentre, .scale = category.joinsAtBoxScale ? box.scale : category.trayScale})
        ->run(pressPulse(category.trayScale, 0.9f, 0.25f));
}

void JointPicture::CallPartical(Vec2 at, const std::string& definition) {
    burst(*this, definition, {.at = at, .scale = MinScale, .z = 1001}, 2.25f);
}

// Called after each placement, but goes on only when the last piece is gone. The wait leaves the
// celebration 3.25 seconds before the pictures change.
void JointPicture::Completed_Call() {
    if (std::ranges::any_of(Pieces, &Node::visible)) return;
    run(sequence(call([this] { Call_Full_Partical(); }), wait(3.25f), call([this] { Load_All_Item(); })));
}

void JointPicture::Call_Full_Partical() { CelebrationEffects::CallPartical_5(*this); }

} // namespace game
