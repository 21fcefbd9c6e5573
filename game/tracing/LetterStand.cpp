/*
 * Shows the alphabet six letters at a time on swinging tiles, and tells which tile or arrow a
 * point hits. The group comes from the shared NEXT, which is read here and changed by the caller,
 * who must then call show() to bring tiles and arrows into line. What a hit leads to is the
 * caller's business too.
 */
#include "game/tracing/LetterStand.h"

#include "game/app/Progress.h"
#include "game/tracing/LetterItems.h"

namespace game {
namespace {

constexpr int StandZ = 2002;

/// An arrow's opacity.
enum ArrowState { LeadsNowhere = 253, LeadsOn = 255 };

} // namespace

void LetterStand::addTo(Node& board, const Font& font) {
    StandNextArrow = board.addSprite("BT_Next_PlayArea.png", {.at = {700, -40}, .z = StandZ});
    StandNextArrow->flippedX = true;
    StandPrevArrow = board.addSprite("BT_Next_PlayArea.png", {.at = {0, -40}, .opacity = LeadsNowhere, .z = StandZ});
    for (int tile = 0; tile < GroupSize; ++tile) {
        // The anchor near the top edge makes the tile swing like a hanging sign.
        StandTile[tile] =
            board.addSprite("Text_Stand.png", {.at = {95 + 105 * tile, 15}, .anchor = {0.5f, 0.95f}, .z = StandZ});
        StandLabel[tile] = StandTile[tile]->add<Label>({.at = {45, 35}, .tint = {238, 3, 86}},
                                                       std::string(1, letterItem(tile + 1).letter), font);
    }
}

void LetterStand::TextStandRotation() {
    for (float delay = 0; const Ref<Sprite>& tile : StandTile) {
        tile->run(sequence(wait(delay), forever(rotateBy(0.6f, 10), rotateBy(0.6f, -10))));
        delay += 0.15f;
    }
}

void LetterStand::show() {
    const bool lastGroup = NEXT == GroupCount;
    for (int tile = 0; tile < GroupSize; ++tile) {
        // Group 5 starts at letter 25, so Y and Z stand at 252 and 462 and the other four tiles
        // are hidden.
        const int letter = firstLetterOf(NEXT) + tile;
        StandTile[tile]->visible = letter <= LetterCount;
        if (letter > LetterCount) continue;
        StandTile[tile]->position = {lastGroup ? 252 + 210 * tile : 95 + 105 * tile, 15};
        StandLabel[tile]->setText(std::string(1, letterItem(letter).letter));
    }
    StandNextArrow->opacity = lastGroup ? LeadsNowhere : LeadsOn;
    StandPrevArrow->opacity = NEXT == 1 ? LeadsNowhere : LeadsOn;
}

void LetterStand::popLetters() {
    for (const Ref<Label>& label : StandLabel) {
        // A pop still running from the last turn would compete for the scale. The swing belongs to
        // the tile and goes on.
        label->stopActions();
        label->scale = 0;
        label->run(scaleTo(0.5f, 1));
    }
}

int LetterStand::arrowAt(Vec2 point) const {
    if (StandNextArrow->contains(point)) return 1;
    return StandPrevArrow->contains(point) ? -1 : 0;
}

std::optional<int> LetterStand::tileAt(Vec2 point) const {
    // Hidden tiles keep their old places among the visible ones, so they have to be skipped.
    for (int tile = 0; tile < GroupSize; ++tile)
        if (StandTile[tile]->visible && StandTile[tile]->contains(point)) return tile;
    return std::nullopt;
}

} // namespace game
