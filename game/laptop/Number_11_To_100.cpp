/*
 * Runs a keypad of ten keys that carries the numbers 11 to 100 over nine pages. `DecadePage` and a
 * key's index give its number, and `ColorRandom` rebuilds the digits on the keys whenever the page
 * turns. A press speaks the number, sinks the key's digits and shows the number large above; the
 * end of a touch lets up every key. Side buttons and a step back from the first page lead to other
 * screens. Some of those change the shared `Level_Index`, on which the keys here depend.
 */
#include "game/laptop/Number_11_To_100.h"

#include "game/app/InterfaceJNI.h"
#include "game/app/Progress.h"
#include "game/app/SceneManager.h"
#include "game/laptop/Keyboards.h"
#include "game/laptop/PlayArea.h"

namespace game {
namespace {

// Page 9 holds 91 to 100: its last key, index 9, gives 10 * 9 + 9 + 1.
constexpr int LastPage = 9;
constexpr float ArrowSize = 0.75f;
constexpr Vec2 TensPlace{503, 465};

// The opacity doubles as the arrow's state, which `TouchOnSprite` reads back. The two values
// differ by 1 so that they look alike; the tint shows the difference.
enum ArrowOpacity { OutOfUse = 254, InUse = 255 };

void setInUse(Sprite& arrow, bool inUse) {
    arrow.tint = inUse ? White : Black;
    arrow.opacity = inUse ? InUse : OutOfUse;
}

/// Where a key's digits stand. A held key's digits sink, except those of 100, whose last 0 slides right instead.
std::vector<Vec2> digitPlaces(int number, bool pressed) {
    if (number == 100) return {{32, 59}, {51, 59}, {pressed ? 95.0f : 73.0f, 59}};
    const float y = pressed ? 49 : 59;
    return {{40, y}, {65, y}};
}

void openCountingBoard() {
    // Must come before the scene opens, because the play area chooses its activity from this value
    // during its `setUp`.
    Level_Index = static_cast<int>(PlayAreaMode::Counting);
    SceneManager::OnPlayArea();
}

} // namespace

bool Number_11_To_100::setUp() {
    Level_Index = WideKeysLevel;
    addFurniture("LaptopNumberLearn.png", 0);
    for (const Vec2 point : pointsOf(TenKeyKeyboard)) addKey(LaptopKey::blank(), point);
    PreviousArrow = place("Next_SP.png", {195, 62}, ArrowSize);
    NextArrow = place("Next_SP.png", {944, 62}, ArrowSize);
    NextArrow->flippedX = true;
    DisplayTens = place("1.png", TensPlace);
    DisplayOnes = place("1.png", TensPlace);
    TracingButton = addSideButton("NUMBERTRACING.png", {1031, 320}, 1.75f);
    CountingButton = addSideButton("Level_Screen_icon_6.png", {105, 320}, 2);

    // Needs the keys and both display sprites, so it comes after they are added.
    ColorRandom();
    InterfaceJNI::BannerHide();
    return true;
}

// The counting board leaves its own value in `Level_Index`; without this the keys would be dead on
// return.
void Number_11_To_100::onUncovered() { Level_Index = WideKeysLevel; }

Ref<Sprite> Number_11_To_100::addSideButton(const std::string& picture, Vec2 design, float pause) {
    Ref<Sprite> button = place(picture, design);
    button->run(forever(scaleTo(1.25f, 0.85f * MinScale), scaleTo(1.25f, MinScale), wait(pause)));
    return button;
}

void Number_11_To_100::TouchOnSprite() {
    if (touched(CountingButton)) {
        leaveBy(*CountingButton);
        openCountingBoard();
    } else if (touched(TracingButton)) {
        leaveBy(*TracingButton);
        SceneManager::OnNumber_Tracing();
    } else if (touched(HomeButton)) {
        CallSound(ToolClick);
        SceneManager::OnChooseBunch();
    } else if (touched(NextArrow) && NextArrow->opacity == InUse) {
        turnPage(*NextArrow, 1);
    } else if (touched(PreviousArrow) && PreviousArrow->opacity == InUse) {
        turnPage(*PreviousArrow, -1);
    } else if (Level_Index == WideKeysLevel) {
        if (const auto key = pressTouchedKey()) Set_Value_Call(*key);
    }
}

void Number_11_To_100::onTouchEnded(const Touch&) {
    // Lets up all keys, so one is freed even if the finger has slid off it.
    if (Level_Index == WideKeysLevel) ReSet_Value_Call();
}

void Number_11_To_100::leaveBy(Sprite& button) {
    button.stopActions();
    // The pulse may have been stopped at any size from 0.85 to 1 times `MinScale`.
    button.scale = MinScale;
    CallSound("next.mp3");
}

void Number_11_To_100::turnPage(Sprite& arrow, int step) {
    CallSound("next.mp3");
    arrow.run(pressPulse(ArrowSize * MinScale, 0.85f));

    // From page 8 a step forward gives 9 and puts the next arrow out of use. From page 1 a step
    // back gives 0, which is no page here: the counting board opens and `DecadePage` stays 1.
    const int page = DecadePage + step;
    setInUse(*PreviousArrow, page >= 1);
    setInUse(*NextArrow, page < LastPage);
    if (page >= 1)
        DecadePage = page;
    else
        openCountingBoard();
    ColorRandom();
}

void Number_11_To_100::ColorRandom() {
    display(numberOf(0));
    for (int key = 0; key < std::ssize(Keys); ++key) {
        // The old digits must go first, since `placeDigits` finds digits by their position among
        // the children.
        Keys[key]->removeChildren();
        for (const char digit : std::to_string(numberOf(key)))
            Keys[key]->addSprite(numbered("Number_Text_%d.png", digit - '0'));
    }
    ReSet_Value_Call();
}

void Number_11_To_100::Set_Value_Call(int key) {
    const Action grow = scaleTo(0.3f, MinScale);
    const Action stars = call([this] { CallPartical(GetPositionMin(TensPlace) + Vec2(50, 0), "comp_star.plist"); });
    // Both digits grow from nothing in 0.3 seconds, and the stars follow 0.1 seconds later.
    DisplayTens->scale = DisplayOnes->scale = 0;
    DisplayTens->run(sequence(grow, wait(0.1f), stars));
    DisplayOnes->run(grow);

    CallSound(numbered("Number_%d.mp3", numberOf(key)));
    placeDigits(key, true);
    display(numberOf(key));
}

void Number_11_To_100::ReSet_Value_Call() {
    for (int key = 0; key < std::ssize(Keys); ++key) {
        Keys[key]->release();
        placeDigits(key, false);
    }
}

void Number_11_To_100::display(int number) {
    // 47 shows 4.png and 7.png; 100 shows 10.png and 0.png, and its two pictures stand further
    // apart.
    DisplayTens->setPicture(numbered("%d.png", number / 10));
    DisplayOnes->setPicture(numbered("%d.png", number % 10));
    DisplayTens->position = GetPositionMin(number == 100 ? Vec2(493, 465) : TensPlace);
    DisplayOnes->position = GetPositionMin({number == 100 ? 668 : 633, 465});
}

void Number_11_To_100::placeDigits(int key, bool pressed) {
    // The key's children must be its digits and nothing else, two of them, or three for 100.
    for (int digit = 0; const Vec2 point : digitPlaces(numberOf(key), pressed))
        Keys[key]->children()[digit++]->position = point;
}

} // namespace game
