/*
 * Runs a jigsaw whose board data is chosen by `Puzzle_Index`. setUp() builds one set of pieces and
 * cells, and PlayAgain_Call() reuses them for each picture. Pieces, cells and proxy are children
 * of the board, so they share its space and scale. The piece is what the child drags, while the
 * unseen proxy is tested against the piece's cell on release. A hit hides the piece and reveals
 * the cell; when no piece is left visible, the next picture follows.
 */
#include "game/matching/Puzzle_4_6_Screen.h"

#include "game/app/Progress.h"
#include "game/app/SceneManager.h"
#include "game/matching/CelebrationEffects.h"
#include "game/matching/IdleExclamation.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr float TrayScale = 0.875f;
// Shrinks a free cell to a small target, so the finger has to come close to its middle.
constexpr float FreeCellScale = 0.15f;
constexpr Vec2 ProxyParking{10000, 100000};

constexpr std::array Praises{"woow_01.mp3",    "excellent_01.mp3", "fantastic.mp3", "good_job_01.mp3",
                             "nice.mp3",       "perfect-04.mp3",   "Excellent.mp3", "Superb.mp3",
                             "thatsGreat.mp3", "well_done_01.mp3"};

// Piece 3 of picture 2 on the four-piece board is "Puzzle_4_2_3.png".
std::string piecePicture(const JigsawBoard& jigsaw, int picture, int piece) {
    return numbered("Puzzle_%d_%d_%d.png", jigsaw.pieceCount, picture, piece);
}

} // namespace

// `jigsaw` is declared before `layoutHistory` and so is ready when its layouts are counted. Values
// other than 4 select the six-piece board.
Puzzle_4_6_Screen::Puzzle_4_6_Screen()
    : DragLayer(DropTest::AtRelease), jigsaw(Puzzle_Index == 4 ? FourPieceBoard : SixPieceBoard),
      layoutHistory(static_cast<int>(jigsaw.layouts.size())) {}

bool Puzzle_4_6_Screen::setUp() {
    praiseCursor = randomBelow(Praises.size());
    Background = addBackdrop("Puzzle_BG.png");
    HomeButton = addHomeButton(100);
    // For an index that is neither 4 nor 6, only the backdrop and home button appear.
    if (Puzzle_Index == jigsaw.pieceCount) {
        addBoard();
        PlayAgain_Call();
    }
    scheduleIdleExclamations(*this);
    return true;
}

// In a window 1136 wide with a `MinScale` of 1, the four-piece board gets 1136 / 1292, about 0.88,
// rather than 1.1. Picture 1 only fills the sprites until PlayAgain_Call() sets the real one.
void Puzzle_4_6_Screen::addBoard() {
    Board = place(numbered("Puzzle_Border_%d.png", jigsaw.pieceCount), DesignSize / 2.0f);
    // Only a very wide window has room for the full size: in any other, half of each loose piece would be outside.
    Board->scale = std::min(jigsaw.scale * MinScale, WindowSize.x / jigsaw.widthWithTray);

    for (int k = 1; k <= jigsaw.pieceCount; ++k) Pieces.push_back(Board->addSprite(piecePicture(jigsaw, 1, k)));
    for (int k = 1; k <= jigsaw.pieceCount; ++k)
        Cells.push_back(Board->addSprite(piecePicture(jigsaw, 1, k), {.at = jigsaw.cells[k - 1]}));
    Proxy = Board->addSprite(Pieces.back()->picture(), {.at = ProxyParking, .scale = 0.2f, .opacity = 0});
}

void Puzzle_4_6_Screen::PlayAgain_Call() {
    // Steps through 1 to `pictureCount` and wraps: of 12 pictures, 11 leads to 12 and 12 to 1. A
    // negative or too large index also leads to 1.
    Level_Index = Level_Index >= 0 && Level_Index < jigsaw.pictureCount ? Level_Index + 1 : 1;

    for (int k = 1; k <= jigsaw.pieceCount; ++k) {
        Sprite& piece = *Pieces[k - 1];
        piece.setPicture(piecePicture(jigsaw, Level_Index, k));
        piece.visible = true;
        piece.scale = 0;
        // Staggers the pieces: the first pops up after 0.5 seconds, the fourth after 1.1.
        piece.run(sequence(wait(0.3f + 0.2f * static_cast<float>(k)), playSound("button_touch.mp3"),
                           scaleTo(0.25f, TrayScale)));

        Sprite& cell = *Cells[k - 1];
        cell.setPicture(piece.picture());
        cell.opacity = 0;
        cell.scale = FreeCellScale;
    }
    SetAnswer_Position_Call();
}

void Puzzle_4_6_Screen::SetAnswer_Position_Call() {
    // The entry is a piece, its index a place. With {1, 3, 4, 2}, i = 1 puts piece 3 at the lower
    // left, {-185, 95}.
    const JigsawBoard::TrayLayout& layout = jigsaw.layouts[layoutHistory.draw()];
    for (int i = 0; i < jigsaw.pieceCount; ++i) Pieces[layout[i] - 1]->position = jigsaw.trayPlaces[i];
}

void Puzzle_4_6_Screen::TouchOnSprite() {
    if (!touched(HomeButton)) return;
    CallSound("next.mp3");
    SceneManager::popScreen();
}

void Puzzle_4_6_Screen::OnBackKey() { SceneManager::popScreen(); }

void Puzzle_4_6_Screen::onPick(int piece) {
    // Levels the pieces first, so that one picked earlier does not stay at 10 beside the new one.
    for (const Ref<Sprite>& other : Pieces) other->setZ(9);
    Pieces[piece]->setZ(10);
    Pieces[piece]->stopActions(); // It may still be popping up.
    Pieces[piece]->scale = 1;
    CallSound("next.mp3");
}

void Puzzle_4_6_Screen::onCarry(int piece, Vec2 finger) {
    moveToFinger(*Pieces[piece], finger);
    moveToFinger(*Proxy, finger);
}

bool Puzzle_4_6_Screen::fits(int piece) const { return meets(*Proxy, *Cells[piece]); }

// The cell already has the piece's picture, so revealing it at full scale puts the picture exactly
// in place, wherever the finger let go. Hide the piece before the check at the end, or the last
// one would still count as loose.
void Puzzle_4_6_Screen::onPlaced(int piece) {
    Sprite& cell = *Cells[piece];
    CallPartical_Box(cell.position, "abcItemTouched_ShapeScreen.plist");
    Random_Sound();
    Proxy->position = ProxyParking;
    Pieces[piece]->visible = false;
    cell.opacity = 255;
    cell.scale = 1;
    if (std::ranges::none_of(Pieces, &Node::visible)) cell.run(call([this] { Completed_Call(); }));
}

void Puzzle_4_6_Screen::onMissed(int piece) {
    CallSound("negative_ding_1.mp3");
    Pieces[piece]->position = recordedPlace();
    Pieces[piece]->scale = TrayScale;
}

// The burst is a child of the board, so the point must be in board space, as a cell's position is.
void Puzzle_4_6_Screen::CallPartical_Box(Vec2 boardPoint, const std::string& definition) {
    burst(*Board, definition, {.at = boardPoint, .scale = 1.15f, .z = 501}, 2.5f);
}

void Puzzle_4_6_Screen::Random_Sound() {
    CallSound(Praises.at(praiseCursor));
    praiseCursor = (praiseCursor + 1) % static_cast<int>(Praises.size());
}

// The finished picture stays for 3.1 seconds before the same sprites are reused.
void Puzzle_4_6_Screen::Completed_Call() {
    CallSound("done.mp3");
    CelebrationEffects::CallPartical_4(*this);
    run(sequence(wait(3.1f), call([this] { PlayAgain_Call(); })));
}

} // namespace game
