/*
 * Runs a screen on which a capital is traced on a board from marker to marker. setUp builds the
 * scene, then CallNextLevel loads the letter in Tool_Index; the stand's arrows and tiles go
 * through it too. A drag passes markers, but it is a repeating check, not the touch, that notices
 * the walk is done and starts the fill. The fill ends in AlertScreen, which opens a fresh screen.
 * Tool_Index and NEXT, the stand's group, are shared with other screens and have to be kept in
 * step.
 */
#include "game/tracing/Learn_Part2_Trace.h"

#include "game/app/InterfaceJNI.h"
#include "game/app/Progress.h"
#include "game/app/SceneManager.h"

namespace game {
namespace {

constexpr Color BareBoard{53, 51, 54};
constexpr std::array CompletionSounds{"effect_clap.mp3", "LEVEL COMPLETE SPARKLE_COMMON.mp3", "Claping.mp3",
                                      "cheer_star.mp3"};

/// What the board shows of a letter, one above the other.
struct LetterPictures {
    std::string guide, letter, shadow;
};

LetterPictures picturesOf(int letter) {
    return {std::string("Doted_") + letterItem(letter).letter + ".png", numbered("Trace_A_%d.png", letter),
            numbered("Shadow_%d.png", letter)};
}

} // namespace

bool Learn_Part2_Trace::setUp() {
    // Both are reset together, since the stand would otherwise show a group that lacks the letter
    // on the board.
    if (Tool_Index < 1 || Tool_Index > LetterCount) Tool_Index = NEXT = 1;
    placeStretched("BannerAds.png", {568, 590}, 1000);
    Background = addBackdrop("PlayArea_BG.jpg");
    addBirds();
    addBoard();
    palette.addLooseIcons(*this);
    HomeButton = place("Level_Screennext_button.png", {85, 320});
    CallNextLevel();
    stand.TextStandRotation();

    InterfaceJNI::BannerHide();
    playBackgroundMusic("BGSound_ABCTrace.mp3");
    InterstitialGate();
    return true;
}

void Learn_Part2_Trace::addBirds() {
    Bird1 = place("Bird1_1.png", {-200, 600});
    Bird3 = place("Bird3_1.png", {890, 285});
    Bird3->run(forever(frames(0.3f, {"Bird3_1.png", "Bird3.png", "Bird3_1.png", "Bird3.png", "Bird3_1.png", "Bird3.png",
                                     "Bird3_2.png", "Bird3_1.png", "Bird3_1.png"})));
    Bird4 = place("Bird4_1.png", {785, 285});
    // The extra wait in each round keeps this bird out of step with the other.
    Bird4->run(forever(wait(0.8f), frames(0.3f, {"Bird4.png", "Bird4_2.png", "Bird4.png", "Bird4_2.png", "Bird4.png",
                                                 "Bird4_2.png", "Bird4_1.png", "Bird4.png", "Bird4.png"})));
}

/// The board itself, the trail and the guide lie under a slate, and show where the letter is cut out of it.
void Learn_Part2_Trace::addBoard() {
    LetterBoard = placeCentred("Trace_BG_Alphabet.png", {435, 315}, 0.95f);
    Node& board = *LetterBoard;
    tracing.PaintBox = board.addSprite("Candy_Main_Dummy.png",
                                       {.at = {351, 243}, .scale = 0.8f, .opacity = 120, .tint = {255, 0, 0}, .z = -1});
    tracing.TrailStampList = board.add<Node>({.z = 1});
    // Laid out with the letter that the board shows first, whose pictures are large, rather than with A's.
    const LetterPictures first = picturesOf(Tool_Index);
    DottedGuide = board.addSprite(first.guide, {.at = {351, 243}, .z = 2});
    LetterPicture = board.addSprite(first.letter, {.at = {351, 246}, .z = 2});
    LetterShadow = board.addSprite(first.shadow, {.at = {351, 246}, .opacity = 0, .z = 20});
    BoardBase = board.addSprite("PlayArea_Board1.png", {.at = {351, -130}, .z = 2});
    BoardFrame = board.addSprite("PlayArea_Board.png", {.at = {351, 230}, .z = 2});
    stand.addTo(board, {LabelFont, 40});
    // Starts far outside the board, where it can meet no marker of a letter.
    tracing.TraceProbe = board.addSprite("Nail_brush_partDummy.png", {.at = {10000, 10000}, .opacity = 0, .z = 1000});
    walk.addTo(board, 50 * DesignScale.x);
}

void Learn_Part2_Trace::CallNextLevel() {
    letter = Tool_Index;

    // A fill still waiting for the former letter would otherwise complete this one.
    comingFill.stop();
    completionCheck.stop();
    completionCheck = every(0.58f, [this] { CallEnded(); });
    ShowTextStand();

    tracing.TrailStampList->removeChildren();
    LetterBoard->tint = BareBoard;
    const LetterPictures pictures = picturesOf(letter);
    DottedGuide->setPicture(pictures.guide);
    LetterPicture->setPicture(pictures.letter);
    LetterShadow->setPicture(pictures.shadow);
    walk.Show_Object_Call(letter);
}

void Learn_Part2_Trace::ShowTextStand() {
    if (!LetterStand::isGroup(NEXT)) return;
    stand.show();
    TouchEnable(false);
    run(call([this] { TouchEnable(true); }));
}

void Learn_Part2_Trace::TouchOnSprite() {
    // Markers and stand are children of the board, so they are tested in its units, while the
    // button and the palette take the point as it came. The stand is tested whichever branch ran.
    const Vec2 BoardTouchPoint = LetterBoard->toLocal(TouchPoint);
    if (walk.startContains(BoardTouchPoint)) {
        tracing.TraceStarted = true;
    } else if (touched(HomeButton)) {
        pressExitButton(*HomeButton);
        SceneManager::OnChooseBunch();
    } else {
        palette.select(TouchPoint);
    }

    if (const int step = stand.arrowAt(BoardTouchPoint)) turnStand(step);
    if (const std::optional<int> tile = stand.tileAt(BoardTouchPoint)) {
        // Tile 2 in group 3 gives 13 + 2 = 15, the letter O.
        if (LetterStand::isGroup(NEXT)) Tool_Index = LetterStand::firstLetterOf(NEXT) + *tile;
        CallNextLevel();
    }
}

void Learn_Part2_Trace::turnStand(int step) {
    // The arrows can be hit at both ends of the alphabet too, so the range is checked here.
    // Turning from group 2 to 3 puts letter 13, M, on the board.
    if (!LetterStand::isGroup(NEXT) || !LetterStand::isGroup(NEXT + step)) return;
    NEXT += step;
    CallSound("PlayButton.mp3");
    stand.popLetters();
    Tool_Index = LetterStand::firstLetterOf(NEXT);
    CallNextLevel();
}

void Learn_Part2_Trace::onTouchMoved(const Touch& touch) {
    if (!tracing.TraceStarted) return;
    tracing.follow(LetterBoard->toLocal(touch.at), palette.PaletteColor());
    walk.follow(*tracing.TraceProbe);
}

void Learn_Part2_Trace::CallEnded() {
    // Until the last marker is passed, each check gives the pencil a chance to move on to the next
    // stroke. After that the fill comes in 0.3 s, less than the 0.58 s between checks, so it stops
    // the check before a second fill is queued.
    if (!walk.done()) return walk.handOver();
    walk.hidePencil();
    comingFill = run(sequence(wait(0.3f), call([this] { FillColortoAll(); })));
}

void Learn_Part2_Trace::FillColortoAll() {
    completionCheck.stop();
    // CallNextLevel does not show the guide again. It need not, as touches go off below and
    // AlertScreen moves on to a new screen.
    DottedGuide->visible = false;
    LetterBoard->tint = palette.PaletteColor().value_or(BareBoard);
    LetterShadow->run(sequence(wait(0.2f), fadeIn(0.85f)));
    CallSound(CompletionSounds[randomBelow(CompletionSounds.size())]);
    TouchEnable(false);
    run(sequence(call([this] { CallPartical(LetterBoard->position, "comp_star.plist"); }), wait(2),
                 call([this] { AlertScreen(); })));
}

void Learn_Part2_Trace::CallPartical(Vec2 point, const std::string& file) {
    burst(*this, file, {.at = point - Vec2(0, 100), .scale = 1.25f * MinScale, .z = 5001}, 3);
}

/// After Z comes A.
void Learn_Part2_Trace::AlertScreen() {
    // Letter 26 gives 26 % 26 + 1 = 1. NEXT changes just when the new letter opens a group: 7 is
    // the first of group 2 and sets it, 8 leaves it alone.
    Tool_Index = letter % LetterCount + 1;
    const int group = (Tool_Index - 1) / LetterStand::GroupSize + 1;
    if (Tool_Index == LetterStand::firstLetterOf(group)) NEXT = group;
    SceneManager::OnLearn_Part2_Trace();
}

} // namespace game
