/*
 * Runs the screen on which one number is traced. setUp reads the number from Tool_Index and the
 * page of labels from Next_Index_Tracing_Main, then builds a slot for each digit. Dragging paints
 * the active slot, and each lift fills the finished ones and moves ActiveSlot on; once it is past
 * the last, a timed celebration leads to the next number. These indices outlive the screen, so
 * they are set before SceneManager is asked for a new one.
 */
#include "game/tracing_21_100/Number_Trace_21_100.h"

#include "game/app/CommanClass.h"
#include "game/app/InterfaceJNI.h"
#include "game/app/Progress.h"
#include "game/app/SceneManager.h"
#include "game/tracing/TraceCelebration.h"

#include <algorithm>

namespace game {
namespace {

constexpr int FirstNumber = 21, LastNumber = 100;
// The last page starts at 100 - 16 + 1 = 85 and so ends exactly on 100.
constexpr int PageLength = 16, LastPage = LastNumber - PageLength + 1;

/// The first number of the page that holds this one, or of the nearest page.
int pageOf(int number) {
    // The integer division drops the place within the page: 40 gives 19 / 16 = 1, hence 21 + 16 =
    // 37. Numbers outside the range are clamped first, so 5 gives 21.
    return FirstNumber + (std::clamp(number, FirstNumber, LastNumber) - FirstNumber) / PageLength * PageLength;
}

bool onPageStart() { return Next_Index_Tracing_Main == pageOf(Next_Index_Tracing_Main); }

} // namespace

bool Number_Trace_21_100::setUp() {
    number = Tool_Index;
    placeStretched("BannerAds.png", {568, 600}, 1000);
    Background = addBackdrop("number_trace_bg.png");
    Panel = placeStretched("Penel.png", {568, 15});
    BackButton = place("Level_Screennext_button.png", {60, 500});
    addNumberPage();
    // Without slots painting() is false from the start, so moves and lifts do nothing and only the
    // buttons, labels and palette respond.
    if (number >= FirstNumber && number <= LastNumber) CallMainMenu();
    palette.addPlate(*this, {991, 310});

    InterfaceJNI::BannerHide();
    return true;
}

void Number_Trace_21_100::addNumberPage() {
    const int page = pageOf(Next_Index_Tracing_Main);
    for (int i = 0; i < PageLength; ++i)
        PageLabels.push_back(addNumberLabel(page + i, static_cast<float>(85 + 65 * i), 0));

    LeftArrow = place("Spelling_nextarrow.png", {30, 35}, 0.55f);
    LeftArrow->flippedX = true;
    RightArrow = place("Spelling_nextarrow.png", {1111, 35}, 0.55f, 10);
    RightArrow->visible = page != LastPage;
}

void Number_Trace_21_100::CallMainMenu() {
    const auto addSlot = [&](int digit, float x, float size) {
        Slots.emplace_back(*this, digit, GetPositionMin({x, 320}), size * MinScale);
    };
    // One hundred needs a third slot, so its digits are a little smaller and stand at places of
    // their own.
    if (number == LastNumber) {
        addSlot(1, 205, 0.9f);
        addSlot(0, 415, 0.9f);
        addSlot(0, 715, 0.9f);
    } else {
        addSlot(number / 10, 418, 1);
        addSlot(number % 10, 718, 1);
    }
    Slots.front().demonstrate(0.4f);
}

void Number_Trace_21_100::onTouchBegan(const Touch& touch) {
    TouchPoint = touch.at;
    if (touched(BackButton)) {
        CallSound(ToolClick);
        Level_Index = CountingMode;
        SceneManager::OnPlayArea();
    } else if (touched(RightArrow) && RightArrow->visible) {
        turnPageOn();
    } else if (touched(LeftArrow)) {
        turnPageBack();
    }
    TouchOnSprite();
}

void Number_Trace_21_100::TouchOnSprite() {
    if (const std::optional<int> label = touchedLabel(PageLabels)) {
        // The label's place is added to the page's first number: the third label on the page from
        // 37 has place 2 and opens 39.
        if (onPageStart()) Tool_Index = Next_Index_Tracing_Main + *label;
        SceneManager::OnNumber_Trace_21_100();
    } else {
        palette.select(TouchPoint);
    }
}

void Number_Trace_21_100::turnPageOn() {
    CallSound("MenuOpen.mp3");
    // Both indices move together, so the new screen shows the next page and its first number: from
    // 37 both become 53. The last page has no successor and leaves them alone.
    if (onPageStart() && Next_Index_Tracing_Main != LastPage) Tool_Index = Next_Index_Tracing_Main += PageLength;
    SceneManager::OnNumber_Trace_21_100();
}

void Number_Trace_21_100::turnPageBack() {
    CallSound("MenuOpen.mp3");
    // Before the first page comes the other number screen, which is opened with number 1.
    if (Next_Index_Tracing_Main == FirstNumber) {
        Tool_Index = 1;
        SceneManager::OnNumber_Tracing();
    } else if (onPageStart()) {
        Tool_Index = Next_Index_Tracing_Main -= PageLength;
        SceneManager::OnNumber_Trace_21_100();
    }
}

// Tool_Index is shared with other screens, so it is set back to this screen's number when the
// screen shows again.
void Number_Trace_21_100::onUncovered() { Tool_Index = number; }

void Number_Trace_21_100::onTouchMoved(const Touch& touch) {
    if (!painting()) return;
    // Each slot may have its start passed, but only the active one takes paint.
    for (DigitSlot& slot : Slots) slot.tryStart(touch.at);
    Slots[ActiveSlot].paint(touch.at, PaintColor());
}

/// Every lift colours the finished digits afresh, and starts the hand over on the next.
void Number_Trace_21_100::onTouchEnded(const Touch&) {
    if (!painting()) return;
    // Counting restarts at the first slot, so finished digits take the colour now chosen. The loop
    // stops at the first unfinished digit; if there is none, ActiveSlot equals the number of
    // slots, and later moves and lifts are ignored, so finishNumber() runs once.
    for (ActiveSlot = 0; painting() && Slots[ActiveSlot].done(); ++ActiveSlot) Slots[ActiveSlot].fill(PaintColor());

    if (!painting())
        finishNumber();
    else if (ActiveSlot == 1)
        Call_Second_Letter_HandAnimation();
    else if (ActiveSlot == 2)
        Slots[2].demonstrate(0.4f);
}

void Number_Trace_21_100::finishNumber() {
    for (DigitSlot& slot : Slots) slot.hideGuide();
    // Numbers ending in 4, 5 or 6 go without this cheer: 34 is skipped, 40 is not.
    if (const int units = number % 10; units < 4 || units > 6) run(playSound("cheer_star.mp3"));
    run(sequence(wait(2), call([this] { Compeleted_Call(); })));
}

void Number_Trace_21_100::Compeleted_Call() {
    CommanClass::OnRandomSound();
    run(TraceCelebration(number, playSound("Claping.mp3"),
                         [this](const std::string& file, Vec2 design) { CallPartical(GetPositionMin(design), file); }));
    for (DigitSlot& slot : Slots) slot.pulse();
    run(sequence(wait(0.3f), playSound(numbered("Number_name_%d.wav.mp3", number)), wait(1),
                 call([this] { AlertScreen(); })));
}

void Number_Trace_21_100::CallPartical(Vec2 position, const std::string& file) {
    burst(*this, file, {.at = position, .scale = MinScale, .z = 5005}, 3);
}

void Number_Trace_21_100::AlertScreen() {
    // After 100 the same number opens again, as min(101, 100) is 100.
    Tool_Index = std::min(number + 1, LastNumber);
    SceneManager::OnNumber_Trace_21_100();
}

} // namespace game
