/*
 * Moves slices from a tray to their slots on a board, and tells the subclass when to offer more or
 * to finish. A picked slice is carried at full size together with an invisible proxy, and the
 * proxy alone decides whether it has met the silhouette or its slot. A hit hides the slice and
 * shows the slot in its place; a miss sends it back. Slots, pieces, states and tray scales share
 * one index, so they must grow and clear together.
 */
#include "game/puzzles/SlicePuzzle.h"

#include "game/app/CommanClass.h"
#include "game/app/Fanfare.h"

#include <algorithm>

namespace game {
namespace {

constexpr float TargetScale = 0.15f; ///< How much of a slice, about its middle, takes the drop.
constexpr int LooseZ = 1;
constexpr int ParticleZ = 50;

} // namespace

void SlicePuzzle::addSilhouette(const std::string& picture, Vec2 boardPoint, int atRest) {
    restOpacity = atRest;
    Silhouette = PuzzleBoard->addSprite(picture, {.at = boardPoint, .opacity = restOpacity});
}

void SlicePuzzle::addProxy(const std::string& picture, float size) {
    proxy = PuzzleBoard->addSprite(picture, {.at = {785, 277}, .scale = size, .opacity = 0});
}

void SlicePuzzle::addSlice(const Slice& slice) {
    // The hidden slot is the drop target: a slice 200 units wide takes the proxy only on its
    // middle 30, unless wideTarget keeps it whole. onPlaced brings it to full size.
    SliceSlots.push_back(PuzzleBoard->addSprite(
        slice.picture,
        {.at = slice.slot, .scale = slice.wideTarget ? 1 : TargetScale, .visible = false, .z = slice.slotZ}));
    SlicePieces.push_back(PuzzleBoard->addSprite(slice.picture, {.at = {315000, 277}, .scale = 0, .visible = false}));
    pieceStates.push_back(PieceState::Waiting);
    trayScales.push_back(slice.trayScale);
}

void SlicePuzzle::removeSlices() {
    for (const DropTarget& slot : SliceSlots) slot->remove();
    for (const Ref<Sprite>& piece : SlicePieces) piece->remove();
    SliceSlots.clear();
    SlicePieces.clear();
    pieceStates.clear();
    trayScales.clear();
}

void SlicePuzzle::offer(int piece, Vec2 spot, float seconds, float delay) {
    Sprite& sprite = *SlicePieces[piece];
    pieceStates[piece] = PieceState::Offered;
    sprite.position = spot;
    sprite.visible = true;
    sprite.run(sequence(wait(delay), scaleTo(seconds, trayScales[piece])));
}

/// Where pieces overlap, the last of them is picked.
bool SlicePuzzle::canPick(int piece) const {
    const auto isTouched = [this](const Ref<Sprite>& other) { return other->visible && touched(other); };
    // With pieces 3 and 5 under the finger, 3 is refused and 5 is picked. Hidden pieces don't
    // count, and the last piece has none after it to check.
    return !touched(HomeButton) && std::ranges::none_of(looseItems().subspan(piece + 1), isTouched);
}

void SlicePuzzle::onPick(int piece) {
    CallSound("part_put_sound.mp3");
    // Sinks the piece carried before, so that only the new one is raised.
    for (const Ref<Sprite>& other : SlicePieces) other->setZ(LooseZ);
    Sprite& sprite = *SlicePieces[piece];
    sprite.stopActions(); // It may still be growing to its tray scale.
    sprite.scale = 1;
    sprite.setZ(liftZ);
}

void SlicePuzzle::onCarry(int piece, Vec2 finger) {
    moveToFinger(*SlicePieces[piece], finger);
    moveToFinger(*proxy, finger);
    if (contact == Contact::None && meets(*Silhouette, *proxy)) {
        // Set before the call, which chooses its step by contact. Until it is None again, carrying
        // starts no second pulse.
        contact = Contact::Met;
        Opacity_Animation_Call();
    }
}

void SlicePuzzle::onTouchEnded(const Touch& touch) {
    onTouchMoved(touch); // The drop is judged where the finger is lifted.
    DragLayer::onTouchEnded(touch);
}

void SlicePuzzle::onPlaced(int piece) {
    Sprite& slot = *SliceSlots[piece];
    CallSound("puzzle_intersect.mp3");
    CallPartical_1(slot.position, "abcItemTouched_ShapeScreen.plist");
    CommanClass::OnRandomSound();
    endContact();

    SlicePieces[piece]->visible = false;
    pieceStates[piece] = PieceState::Placed;
    slot.visible = true;
    slot.scale = 1;

    TouchEnable(false);
    slot.run(call([this] {
        TouchEnable(true);
        call_Next_Shape();
    }));
}

void SlicePuzzle::onMissed(int piece) {
    SlicePieces[piece]->position = recordedPlace();
    SlicePieces[piece]->scale = trayScales[piece];
    endContact();
}

void SlicePuzzle::call_Next_Shape() {
    // Waiting pieces count as not placed, so 8 of 16 placed leads to offerMore.
    if (std::ranges::count(pieceStates, PieceState::Placed) == std::ssize(pieceStates))
        Completed_Call();
    else
        offerMore();
}

void SlicePuzzle::pulse(Contact phase, int toOpacity, float seconds) {
    contact = phase;
    Silhouette->run(sequence(fadeTo(seconds, toOpacity), wait(1), call([this] { Opacity_Animation_Call(); })));
}

void SlicePuzzle::endContact() {
    contact = Contact::None;
    // Stopping the actions also drops the pulse's pending call, which would otherwise take another
    // step after the contact is over.
    Silhouette->stopActions();
    Silhouette->opacity = restOpacity;
}

Action SlicePuzzle::applause() {
    return fanfare(Fanfare::Applause, [this](const std::string& definition, Vec2 design) {
        CallPartical(GetPositionMin(design), definition);
    });
}

void SlicePuzzle::CallPartical(Vec2 point, const std::string& definition) {
    burst(*this, definition, {.at = point, .scale = MinScale, .z = ParticleZ}, 3);
}

void SlicePuzzle::CallPartical_1(Vec2 boardPoint, const std::string& definition) {
    // The burst is a child of the board, so it takes a board point and no MinScale.
    burst(*PuzzleBoard, definition, {.at = boardPoint, .z = ParticleZ}, 1);
}

} // namespace game
