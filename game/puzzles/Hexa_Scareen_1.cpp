/*
 * Sets up one hexagon puzzle on the shared slice-puzzle base and fills in what is particular to
 * it: its pieces, the pulse of the target, the refilling of the tray and the ending. Load_All_Call
 * registers the pieces before it offers the first three. Each offerMore then puts a waiting piece
 * in the emptied spot, and Completed_Call brings up the next button, which reopens the screen with
 * another shape.
 */
#include "game/puzzles/Hexa_Scareen_1.h"

#include "game/app/InterfaceJNI.h"
#include "game/app/Progress.h"
#include "game/app/SceneManager.h"
#include "game/puzzles/HexagonSlices.h"

#include <algorithm>

namespace game {
namespace {

constexpr int ShapeCount = HexagonShapes.size();
constexpr float GrowSeconds = 0.15f;

} // namespace

bool Hexa_Scareen_1::setUp() {
    // Level_Index comes from outside and ends up as an array index, so 0 becomes 1 and 9 becomes
    // 8.
    const int shape = std::clamp(Level_Index, 1, ShapeCount);
    placeStretched("BannerAds.png", {568, 600}, 1000);
    addBackdrop("hexapuzzle_screen_BG.png");
    HomeButton = place("Level_Screennext_button.png", {60, 500}, 1, 100);
    PuzzleBoard = place("hexa_Shape_1_frame.png", {568, 280}, 0.985f);
    NextButton = place("Next_Btn.png", {1025, 155}, 0.85f);
    NextButton->flippedX = true;
    NextButton->visible = false;
    FinishedPicture = PuzzleBoard->addSprite(numbered("hexa_Shape_%d_final.png", shape), {.at = HexagonCentre});
    addSilhouette(numbered("hexa_Shape_%d.png", shape), HexagonCentre, FaintOpacity);
    PuzzleBoard->addSprite("hexa_Shape_1_Box.png", {.at = {785, 277}});
    addProxy("BT_Back1.png", 0.3f);
    Load_All_Call(shape);

    InterfaceJNI::BannerShow_Header();
    playBackgroundMusic("BGSound_Puzzle.mp3");
    return true;
}

void Hexa_Scareen_1::Load_All_Call(int shape) {
    const HexagonSlices& slices = HexagonShapes[shape - 1];
    for (int piece = 0; piece < std::ssize(slices.slots); ++piece)
        addSlice({.picture = numbered("hexa_Shape_%d_%d.png", shape, piece + 1),
                  .slot = slices.slots[piece],
                  .wideTarget = slices.wideTargets,
                  .trayScale = slices.trayScales[piece]});
    // Pieces 0 to 2 take the tray spots in order; the rest wait for offerMore.
    for (int piece = 0; const Vec2 spot : slices.traySpots) offer(piece++, spot, GrowSeconds);
}

void Hexa_Scareen_1::TouchOnSprite() {
    if (touched(HomeButton)) {
        CallSound(ToolClick);
        SceneManager::popScreen();
    } else if (NextButton->visible && touched(NextButton)) {
        CallSound("next.mp3");
        Level_Index = pictureAfter(Level_Index, ShapeCount);
        SceneManager::OnHexa_Scareen_1();
    }
}

void Hexa_Scareen_1::OnBackKey() { SceneManager::popScreen(); }

/// Swings until the piece is let go, wherever it is carried meanwhile.
void Hexa_Scareen_1::Opacity_Animation_Call() {
    if (contact == Contact::Met)
        pulse(Contact::Swelling, 160, 0.4f);
    else
        pulse(Contact::Met, FaintOpacity, 0.4f);
}

/// The first piece that is still waiting takes the spot that has just been emptied.
void Hexa_Scareen_1::offerMore() {
    // Goes by index, so shape 1, with seven pieces, brings in index 3 after the first three. Does
    // nothing once no piece is waiting.
    for (int piece = 0; piece < std::ssize(SlicePieces); ++piece)
        if (pieceStates[piece] == PieceState::Waiting) return offer(piece, recordedPlace(), GrowSeconds);
}

void Hexa_Scareen_1::Completed_Call() {
    CallSound("done.mp3");
    run(sequence(wait(0.55f), applause()));
    // The 22 pulses of 0.7 seconds last 15.4 seconds and end at 0.85, the scale the button was
    // placed with.
    NextButton->run(
        sequence(wait(3), show(), repeat(22, scaleTo(0.35f, 0.75f * MinScale), scaleTo(0.35f, 0.85f * MinScale))));
}

} // namespace game
