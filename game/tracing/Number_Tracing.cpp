/*
 * Runs the screen for tracing one number from 1 to 20. setUp copies the shared Tool_Index into
 * number and works from the copy, because screens opened on top change the shared one. A touch on
 * the start begins the trace, dragging passes checkpoints, and lifting the finger after the last
 * of them brings the fill, the celebration and, two seconds later, the next screen. traceable
 * guards this path: it is cleared on completion, so a screen is filled once.
 */
#include "game/tracing/Number_Tracing.h"

#include "game/app/CommanClass.h"
#include "game/app/InterfaceJNI.h"
#include "game/app/Progress.h"
#include "game/app/SceneManager.h"
#include "game/tracing/NumberItems.h"
#include "game/tracing/TraceCelebration.h"

namespace game {
namespace {

constexpr Vec2 Middle{568, 320};
constexpr int FirstTwoDigitNumber = LastNumberItem + 1;
constexpr std::array<float, LastNumberItem> LabelX{28,  70,  115, 160, 205, 250, 295, 340, 385, 438,
                                                   500, 562, 624, 686, 748, 810, 872, 934, 996, 1058};

/// The hand shows itself when it first reaches the start.
HandWalk walkAlong(const std::vector<Vec2>& path, const std::vector<Pace>& paces) {
    HandWalk walk;
    // Runs on across the paces, so each one takes up just after the upTo of the one before.
    int point = 0;
    for (const Pace& pace : paces)
        for (; point <= pace.upTo; ++point) walk.push_back(moveTo(pace.seconds, path[point]));
    // Needs at least one move in the walk, or this position would lie past its end.
    walk.insert(walk.begin() + 1, show());
    return walk;
}

} // namespace

bool Number_Tracing::setUp() {
    // Going on past 20 leaves 21 in Tool_Index, which has no exercise here, so the row starts
    // again at 1.
    if (Tool_Index == FirstTwoDigitNumber) Tool_Index = 1;
    number = Tool_Index;
    traceable = number >= 1 && number <= LastNumberItem;

    placeStretched("BannerAds.png", {568, 600}, 1000);
    Background = addBackdrop("number_trace_bg.png");
    LabelPanel = placeStretched("Penel.png", {568, 15});
    NextArrow = place("Spelling_nextarrow.png", {1111, 35}, 0.55f);
    for (int label = 1; const float x : LabelX) NumberLabel.push_back(addNumberLabel(label++, x, 1003));
    addCard(traceable ? number : 1);
    NumberHand.addTo(*this, {.at = centred(Middle), .scale = MinScale, .z = 1010});
    palette.addPlate(*this, {991, 310});
    tracing.TraceProbe =
        addSprite("Nail_brush_partDummy.png", {.at = {162, 68}, .scale = 1.7f * MinScale, .opacity = 0});
    // A number out of range shows the card of 1, with no checkpoints and no walk of the hand.
    if (traceable) CallNextLevel();
    BackButton = place("Level_Screennext_button.png", {60, 500});

    InterfaceJNI::BannerHide();
    return true;
}

/// The guide, the trail and the fill lie under a card, and show where the number is cut out of it.
void Number_Tracing::addCard(int shown) {
    const std::string card = numbered("Trace_%d.png", shown);
    tracing.PaintBox = placeCentred(card, Middle, 0.71f);
    tracing.PaintBox->opacity = 0;
    DottedGuide = placeCentred(numbered("Doted_%d.png", shown), Middle, 1, 1000);
    tracing.TrailStampList = add<Node>({.z = 1000});
    tracing.stampScale = MinScale;
    NumberFill = placeCentred("Trace_BG1.png", Middle, 0.97f, 1001);
    NumberFill->opacity = 0;
    // This remains the colour of the fill when none has been picked from the palette.
    NumberFill->tint = {255, 3, 184};
    NumberPicture = placeCentred(card, Middle, 1, 1001);
}

void Number_Tracing::CallNextLevel() {
    const NumberItem& item = numberItem(number);
    const std::vector<Vec2> points = allCentred(item.writing.checkpoints);
    Checkpoints.place(*this, "Nail_brush_partDummy.png", 2 * MinScale, points);
    // The checkpoints stay those of the writing even where the hand has a path of its own, as it
    // has for 1.
    NumberHand.start(walkAlong(item.handPath.empty() ? points : allCentred(item.handPath), item.paces));
}

void Number_Tracing::TouchOnSprite() {
    if (touched(NextArrow)) {
        stopSounds();
        CallSound("MenuOpen.mp3");
        Tool_Index = Next_Index_Tracing_Main = FirstTwoDigitNumber;
        SceneManager::OnNumber_Trace_21_100();
    } else if (Checkpoints.startContains(TouchPoint)) {
        tracing.TraceStarted = true;
    } else if (touched(BackButton)) {
        stopSounds();
        pressExitButton(*BackButton);
        Level_Index = CountingMode;
        SceneManager::popScreen();
    } else if (palette.select(TouchPoint)) {
        return;
    } else if (const std::optional<int> label = touchedLabel(NumberLabel)) {
        // Labels count from 0, so label 4 opens the number 5.
        Tool_Index = *label + 1;
        SceneManager::OnNumber_Tracing();
    }
}

void Number_Tracing::onTouchMoved(const Touch& touch) {
    constexpr int BlockSize = 30;
    if (traceable && tracing.follow(touch.at, palette.PaletteColor()))
        Checkpoints.passFirstMet(*tracing.TraceProbe, BlockSize);
}

void Number_Tracing::onTouchEnded(const Touch&) {
    if (!traceable || !Checkpoints.allPassed()) return;
    // Cleared here rather than in the fill, so that another lifted finger cannot queue a second
    // one. It also ends the painting.
    traceable = false;
    NumberHand.stop();
    run(call([this] { FillColortoAll(); }));
}

void Number_Tracing::OnBackKey() { SceneManager::popScreen(); }

// Screens that lay on top may have left Tool_Index at another number.
void Number_Tracing::onUncovered() { Tool_Index = number; }

void Number_Tracing::FillColortoAll() {
    NumberFill->tint = palette.PaletteColor().value_or(NumberFill->tint);
    NumberFill->opacity = 255;
    CommanClass::OnRandomSound();

    const Action clap =
        sequence(playSound("Claping.mp3"), call([this] { CallPartical(NumberFill->position, "comp_star.plist"); }));
    // The celebration names its points in design units, which need converting, whereas the fill's
    // position above is already in the layer's.
    run(TraceCelebration(number, clap,
                         [this](const std::string& file, Vec2 design) { CallPartical(GetPositionMin(design), file); }));
    // Runs beside the celebration and does not wait for it to end.
    run(sequence(wait(2), call([this] { AlertScreen(); })));
}

void Number_Tracing::CallPartical(Vec2 point, const std::string& file) {
    burst(*this, file, {.at = point, .scale = 1.25f * MinScale, .z = 5001}, 3);
}

void Number_Tracing::AlertScreen() {
    Tool_Index = number + 1;
    if (number < LastNumberItem)
        SceneManager::OnNumber_Tracing();
    else
        SceneManager::OnNumber_Trace_21_100();
}

} // namespace game
