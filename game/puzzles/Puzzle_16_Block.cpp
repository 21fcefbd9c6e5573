/*
 * Runs a jigsaw of sixteen pieces on the drag logic of SlicePuzzle. setUp builds the board,
 * silhouette and proxy, and then has Load_All_Call pick the next picture, add its slices and deal
 * the first eight. Each placement but the last comes back through offerMore, and the last one
 * through Completed_Call, which cheers and hands over to SceneManager.
 */
#include "game/puzzles/Puzzle_16_Block.h"

#include "game/app/NoRepeatHistory.h"
#include "game/app/Progress.h"
#include "game/app/SceneManager.h"
#include "game/puzzles/SixteenSlices.h"

namespace game {
namespace {

constexpr int PictureCount = 8;
constexpr int PieceCount = SixteenSlots.size();
constexpr int Half = TraySpots.size();
constexpr Vec2 BoardCentre{301, 268};

} // namespace

bool Puzzle_16_Block::setUp() {
    addBackdrop("Shape_Puzzle_Background.png");
    HomeButton = addHomeButton(100);
    PuzzleBoard = place("zigsaw_puzzle_1_frame.png", {568, 320});
    PuzzleBoard->addSprite("zigsaw_puzzle_big_frame.png", {.at = BoardCentre});
    addSilhouette("zigsaw_puzzle_1_frame.png", BoardCentre, FaintOpacity);
    addProxy("pink_back_button.png", 0.45f);
    Load_All_Call();

    InterstitialGate();
    playBackgroundMusic("BGSound_Puzzle.mp3");
    return true;
}

void Puzzle_16_Block::Load_All_Call() {
    Level_Index = pictureAfter(Level_Index, PictureCount);
    Silhouette->setPicture(numbered("zigsaw_puzzle_%d_frame.png", Level_Index));
    // Slots stand at depths 16 down to 1, so an earlier piece overlaps a later one, and the
    // carried piece at 17 is above them all.
    for (int piece = 0; piece < PieceCount; ++piece)
        addSlice({.picture = numbered("zigsaw_puzzle_%d_obj%d.png", Level_Index, piece + 1),
                  .slot = SixteenSlots[piece],
                  .slotZ = PieceCount - piece});
    RandomPosition_Call(0, 0.15f);
}

/// Deals the half that begins with that piece onto the tray, in random order.
void Puzzle_16_Block::RandomPosition_Call(int firstPiece, float growSeconds) {
    NoRepeatHistory SpotHistory(Half);
    for (const Vec2 spot : TraySpots) offer(firstPiece + SpotHistory.draw(), spot, growSeconds);
}

void Puzzle_16_Block::TouchOnSprite() {
    if (touched(HomeButton)) SceneManager::OnChooseBunch();
}

/// One swell for each contact.
void Puzzle_16_Block::Opacity_Animation_Call() {
    // Each pulse calls back here: Met rises to 215, Swelling sinks to 100, and Fading ends the
    // contact, after about four seconds in all.
    if (contact == Contact::Met)
        pulse(Contact::Swelling, 215, 1);
    else if (contact == Contact::Swelling)
        pulse(Contact::Fading, FaintOpacity, 1);
    else
        endContact();
}

void Puzzle_16_Block::offerMore() {
    // The eighth placement has emptied the tray, so pieces 8 to 15 can take the same eight spots.
    if (++PlacedCount == Half) RandomPosition_Call(Half, 0);
}

void Puzzle_16_Block::Completed_Call() {
    run(applause());
    CallSound("done.mp3");
    run(sequence(wait(0.55f), playSound("cheer_star.mp3"), wait(1), call(Completed_Call_1)));
}

void Puzzle_16_Block::Completed_Call_1() { SceneManager::OnPuzzle_16_Block(); }

} // namespace game
