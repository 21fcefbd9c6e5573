/*
 * Runs a puzzle in which slices are fitted over an animal's silhouette. `setUp` builds the board
 * once and calls `Load_All_Call`, which fills it with one animal. `Completed_Call` shows the whole
 * picture and, 2.05 seconds later, loads again, so animals follow one another until the home
 * button is touched.
 */
#include "game/puzzles/Animal_Shape.h"

#include "game/app/InterfaceJNI.h"
#include "game/app/Progress.h"
#include "game/app/SceneManager.h"
#include "game/puzzles/AnimalSlices.h"

namespace game {

bool Animal_Shape::setUp() {
    placeStretched("BannerAds.png", {568, 600}, 1000);
    addBackdrop("Animal_Zigshaw_bg.png");
    HomeButton = place("Level_Screennext_button.png", {60, 500}, 1, 100);
    PuzzleBoard = place("zigsaw_puzzle_1_frame.png", {568, 300});
    PuzzleBoard->opacity = 0;
    addSilhouette("Animal_Zigshaw_Blank_1.png", AnimalCentre, 255);
    FinishedPicture = PuzzleBoard->addSprite("Animal_Zigshaw_Full_1.png", {.at = AnimalCentre});
    addProxy("pink_back_button.png", 0.65f);
    Load_All_Call();

    playBackgroundMusic("BGSound_Puzzle.mp3");
    InterfaceJNI::BannerShow_Header();
    InterstitialGate();
    return true;
}

void Animal_Shape::Load_All_Call() {
    // Picks a new index before loading, even on the first call from `setUp`. It counts from 1, as
    // the picture names do, hence the minus one at the table below.
    Level_Index = pictureAfter(Level_Index, SlicedAnimals.size());
    FinishedPicture->setPicture(numbered("Animal_Zigshaw_Full_%d.png", Level_Index));
    FinishedPicture->opacity = 0;
    Silhouette->setPicture(numbered("Animal_Zigshaw_Blank_%d.png", Level_Index));
    Silhouette->scale = 0;
    Silhouette->run(sequence(show(), scaleTo(0.25f, 1)));

    removeSlices();
    const AnimalSlices& animal = SlicedAnimals[Level_Index - 1];
    const int pieceCount = static_cast<int>(animal.slots.size());
    for (int piece = 0; piece < pieceCount; ++piece) {
        // Earlier slices get the higher `slotZ`: with five pieces it runs from 5 down to 1.
        addSlice({.picture = numbered("Animal_Zigshaw_Slice_%d_%d.png", Level_Index, piece + 1),
                  .slot = animal.slots[piece],
                  .slotZ = pieceCount - piece,
                  .wideTarget = animal.wideTargets});
        offer(piece, animal.tray[piece], 0.25f, 0.35f);
    }
}

void Animal_Shape::TouchOnSprite() {
    if (!touched(HomeButton)) return;
    CallSound(ToolClick);
    SceneManager::OnChooseBunch();
}

void Animal_Shape::Completed_Call() {
    CallSound("done.mp3");
    run(applause());
    run(sequence(wait(2.05f), call([this] { Completed_Call_1(); })));

    // `Load_All_Call` reverses the next steps for the new animal: it shows the silhouette again
    // and sets the finished picture's opacity to 0.
    for (const DropTarget& slot : SliceSlots) slot->visible = false;
    Silhouette->visible = false;
    FinishedPicture->opacity = 255;
}

} // namespace game
