/*
 * Runs the picture puzzle in which two pieces trade cells when one is dropped on the other.
 * CallNextLevel scrambles the board, picks a picture, starts the clock and shows a preview; each
 * swap then schedules PuzzleComplt, which ends the picture once all pieces are home. The state of
 * the board lives in the sprites: an unseen marker follows each piece from cell to cell, and a
 * second one stays at its home cell. Time running out and completion both go through endPlay
 * before a popup opens.
 */
#include "game/puzzles/PuzzleScene.h"

#include "engine/scene/Particles.h"
#include "game/app/CommanClass.h"
#include "game/app/InterfaceJNI.h"
#include "game/app/Progress.h"
#include "game/app/SceneManager.h"
#include "game/puzzles/CounterText.h"
#include "game/puzzles/StarRating.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr int PictureCount = SwapPictures.size();
constexpr int SecondsPerPicture = 120;
constexpr float LayoutLift = 80;
constexpr Vec2 BoardCentre{568, 360};
// Far off the board, so that the idle proxy meets no marker between drags.
constexpr Vec2 ProxyParking{2000, 2000};
constexpr int RestingZ = 3;
constexpr int CarriedZ = 10;
constexpr float Wobble = 0.05f;

bool isTabletSide(float pixels) { return pixels == 768 || pixels == 1024 || pixels == 1536 || pixels == 2048; }

} // namespace

bool PuzzleScene::setUp() {
    placeStretched("BannerAds.png", {568, 50}, 1000);
    addBackdrop("BG_playarea.png");
    addBoard();
    addCounters();
    HintButton = place("Hints.png", {1067, 397}, 1, 4);
    HomeButton = addHomeButton();

    // Needs the board and the counters in place, since it moves the pieces and writes the timer's
    // text.
    CallNextLevel();
    playBackgroundMusic("BGSound_Puzzle.mp3");
    InterstitialGate();
    InterfaceJNI::BannerHide();
    return true;
}

// Resting pieces at z 3 lie under the full picture at 4 and the panel at 5, while a carried piece
// at 10 passes over both. The pieces get no position here; scramble gives them one.
void PuzzleScene::addBoard() {
    addSprite("Puzzle_tray.png", {.at = boardPlace(BoardCentre), .scale = MinScale});
    addSprite("Puzzle_pannel.png", {.at = boardPlace(BoardCentre), .scale = MinScale, .z = 5});
    FullPicture = addSprite("Zebre_Full.png", {.at = boardPlace(BoardCentre), .scale = MinScale, .z = 4});
    for (int piece = 0; piece < SwapPieceCount; ++piece) {
        const Vec2 home = boardPlace(SwapCells[piece]);
        const std::string marker = numbered("DummyDot_%d.png", piece + 1);
        PieceMarkers[piece] = addSprite(marker, {.scale = 1.25f * MinScale, .opacity = 0, .z = 500000});
        CellMarkers[piece] = addSprite(marker, {.at = home, .scale = 1.15f * MinScale, .opacity = 0, .z = 500000});
        Pieces[piece] = addSprite(numbered("Zebre_Part_%d.png", piece + 1), {.scale = MinScale, .z = RestingZ});
    }
    Proxy =
        addSprite("MoverDummyDot.png", {.at = centred(ProxyParking), .scale = 1.5f * MinScale, .opacity = 0, .z = 100});
}

void PuzzleScene::addCounters() {
    const Font font{"ARLRDBD_0.TTF", 35};
    TimerLabel = place("TimerUp.png", {1067, 573}, 1, 200)->add<Label>({.at = {65, 30}}, "", font);
    ScoreLabel = place("Target.png", {1067, 475}, 1, 200)->add<Label>({.at = {65, 31}}, "", font);
    IsScore();
}

Vec2 PuzzleScene::boardPlace(Vec2 design) const {
    // Either side may match, so the lift applies in both orientations. It is 80 design points,
    // scaled like the rest.
    const bool lifted = isTabletSide(WindowSize.x) || isTabletSide(WindowSize.y);
    return centred(design) + liftedBy(lifted ? LayoutLift * MinScale : 0);
}

void PuzzleScene::CallNextLevel() {
    SwapCount = 0;
    TimerCount = SecondsPerPicture + 1; // The preview's second is free.
    TimerLabel->setText(clockText(SecondsPerPicture));
    scramble();

    // No clock is started in this case, so swap checks that are still pending find it stopped and
    // return.
    if (SolvedCount == PictureCount) {
        after(0, [this] { LevelCmpltPopup(); });
    } else {
        choosePicture();
        clock = every(1, [this] { TimerCall(); });
    }
    showWholePicture(1);
}

void PuzzleScene::scramble() {
    constexpr int Count = SwapScrambles.size();
    const int drawn = randomBelow(Count);
    // A draw of 0 stands for the last scramble and any other draw for the one before its number,
    // so the index stays in range: 0 gives Count - 1, and 1 gives 0.
    const auto& PieceStartPos = SwapScrambles[(drawn == 0 ? Count : drawn) - 1];
    for (int piece = 0; piece < SwapPieceCount; ++piece) {
        // Scramble entries number the cells from 1. The piece and its marker get the same copied
        // position, on which InPlace relies.
        Pieces[piece]->position = PieceMarkers[piece]->position = CellMarkers[PieceStartPos[piece] - 1]->position;
        Pieces[piece]->visible = true;
    }
}

void PuzzleScene::choosePicture() {
    // Reading the flag also clears it, so a restart keeps its picture once and later rounds draw a
    // new one.
    if (std::exchange(isReplay, 0) != 0) {
        // The index is used to look up SwapPictures below, so it must lie between 1 and
        // PictureCount.
        Puzzle_Index = std::clamp(Puzzle_Index, 1, PictureCount);
        PictureHistory.rememberFromOne(Puzzle_Index);
    } else {
        Puzzle_Index = PictureHistory.drawFromOne();
    }

    const std::string stem = SwapPictures[Puzzle_Index - 1].stem;
    FullPicture->setPicture(stem + "_Full.png");
    for (int number = 1; const Ref<Sprite>& piece : Pieces)
        piece->setPicture(stem + numbered("_Part_%d.png", number++));
}

void PuzzleScene::showWholePicture(float seconds) {
    TouchEnable(false);
    FullPicture->visible = true;
    // Drops an earlier showing, whose hide() would otherwise cut this one short.
    FullPicture->stopActions();
    FullPicture->run(sequence(wait(seconds), hide(), call([this] { TouchEnable(true); })));
}

void PuzzleScene::TimerCall() {
    // Stops at 0, because ticks go on while a winning swap awaits its check.
    if (TimerCount > 0) TimerLabel->setText(clockText(--TimerCount));

    // A winning swap that is still waiting for its check was made in time.
    if (TimerCount > 0 || allInPlace()) return;
    endPlay();
    after(0, [this] { GameOverPopup(); });
}

// Stopping the clock makes pending swap checks return early. Stopping the full picture's actions
// keeps a preview or hint from enabling touches again after play has ended.
void PuzzleScene::endPlay() {
    clock.stop();
    abandonDrag();
    TouchEnable(false);
    FullPicture->stopActions();
}

void PuzzleScene::TouchOnSprite() {
    if (touched(HintButton)) {
        HintButton->run(pressPulse(MinScale, 0.85f));
        CallSound("PlayButton.mp3");
        // Puts down any carried piece before touches go off for the hint. The clock keeps running,
        // so a hint costs two seconds.
        abandonDrag();
        showWholePicture(2);
    } else if (touched(HomeButton)) {
        HomeButton->run(pressPulse(MinScale, 0.9f));
        SceneManager::OnChooseBunch();
    }
}

void PuzzleScene::onPick(int piece) {
    CallSound("PlayButton.mp3");
    Pieces[piece]->setZ(CarriedZ);
}

// The piece's marker stays behind at its cell, so the board's state does not change until putDown.
void PuzzleScene::onCarry(int piece, Vec2 finger) { Pieces[piece]->position = Proxy->position = finger; }

// Tests the markers in order, so if the proxy touches several, the lowest-numbered piece is
// chosen.
std::optional<int> PuzzleScene::partnerOf(int piece) const {
    for (int other = 0; other < SwapPieceCount; ++other)
        if (other != piece && meets(*Proxy, *PieceMarkers[other])) return other;
    return std::nullopt;
}

void PuzzleScene::onPlaced(int piece) {
    // Must be called only while the proxy meets another piece's marker, as the result is
    // dereferenced unchecked. The partner is found first because putDown parks the proxy.
    const int partner = *partnerOf(piece);
    putDown(piece, Pieces[partner]->position, Wobble);
    putDown(partner, recordedPlace(), -Wobble);
    // When a piece has come home, touches stay off until the check in half a second. Other swaps
    // leave the player free to go on at once.
    if (InPlace(piece) || InPlace(partner)) TouchEnable(false);
    ++SwapCount;
    after(0.5f, [this] { PuzzleComplt(); });
}

void PuzzleScene::onMissed(int piece) { putDown(piece, recordedPlace(), Wobble); }

void PuzzleScene::putDown(int piece, Vec2 cell, float wobble) {
    const Action out = scaleTo(0.1f, (1 + wobble) * MinScale);
    Pieces[piece]->position = PieceMarkers[piece]->position = cell;
    Pieces[piece]->setZ(RestingZ);
    // A wobble of 0.05 scales to 1.05, 0.95, 1.05 and 1 times MinScale in 0.4 seconds, before the
    // check at 0.5. The partner's negative value mirrors this.
    Pieces[piece]->run(sequence(out, scaleTo(0.1f, (1 - wobble) * MinScale), out, scaleTo(0.1f, MinScale)));
    Proxy->position = centred(ProxyParking);
}

// Exact, because the cells' positions are only ever copied.
bool PuzzleScene::InPlace(int piece) const { return PieceMarkers[piece]->position == CellMarkers[piece]->position; }

bool PuzzleScene::allInPlace() const {
    for (int piece = 0; piece < SwapPieceCount; ++piece)
        if (!InPlace(piece)) return false;
    return true;
}

void PuzzleScene::PuzzleComplt() {
    if (!clock.running()) return; // Quick swaps leave checks pending after the picture is over.
    // Undoes the lock set by onPlaced; endPlay sets it again if the picture is complete.
    TouchEnable(true);
    if (!allInPlace()) return;

    endPlay();
    FullPicture->visible = true;
    for (const Ref<Sprite>& piece : Pieces) piece->visible = false;
    ++SolvedCount;
    IsScore();

    CallSound("done.mp3");
    CommanClass::OnRandomSound();
    after(1, [this] {
        CallSound("Claping.mp3");
        for (const Vec2 design : {Vec2(770, 270), Vec2(300, 370)})
            add<Particles>({.at = GetPositionMin(design), .scale = MinScale, .z = 50}, "endPart.plist");
    });

    // After the last picture CallNextLevel opens the closing popup instead of a new round, so the
    // popup for a single picture is skipped.
    if (SolvedCount == PictureCount)
        CallNextLevel();
    else
        after(3, [this] { PuzzleCmpltPopup(); });
}

void PuzzleScene::IsScore() { ScoreLabel->setText(scoreText(SolvedCount, PictureCount)); }

void PuzzleScene::GameOverPopup() { popup.openTimeOut(SceneManager::OnChooseBunch, Restart); }

void PuzzleScene::PuzzleCmpltPopup() {
    popup.openPictureComplete(StarRating::forSwaps(Puzzle_Index, SwapCount), SceneManager::OnChooseBunch,
                              [this] { goNextPuzzle(); });
}

void PuzzleScene::LevelCmpltPopup() {
    popup.openLevelComplete(StarRating::forPicturesSolved(SolvedCount), SceneManager::OnChooseBunch, Restart,
                            SceneManager::OnChooseBunch);
}

// Stays in the same scene, so SolvedCount carries over to the next picture.
void PuzzleScene::goNextPuzzle() {
    CallSound(ToolClick);
    popup.close();
    CallNextLevel();
}

void PuzzleScene::Restart() {
    CallSound(ToolClick);
    // Set before the scene is opened anew, so that its choosePicture keeps the current
    // Puzzle_Index.
    isReplay = 1;
    SceneManager::OnPuzzleScene();
}

} // namespace game
