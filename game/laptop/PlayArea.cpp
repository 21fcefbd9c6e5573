/*
 * Sets up one laptop screen for three activities and passes touches on to the one in play.
 * `Level_Index` chooses the activity and is read afresh at each touch, not stored. `setUp` first
 * makes the keys, picture, labels and counting objects that the activities draw on, then calls the
 * start method of the chosen one, which gives them their looks and places. The home and tracing
 * buttons are tested before the activity gets the touch.
 */
#include "game/laptop/PlayArea.h"

#include "game/app/InterfaceJNI.h"
#include "game/app/Progress.h"
#include "game/app/SceneManager.h"
#include "game/laptop/Keyboards.h"

namespace game {
namespace {

constexpr const char* Placeholder = "AtoZ_Main_img1.png";

PlayAreaMode currentMode() { return static_cast<PlayAreaMode>(Level_Index); }

} // namespace

bool PlayArea::setUp() {
    addFurniture("Laptop.png");
    // These 26 keys have one picture for both faces until a keyboard method gives them real faces
    // and places.
    for (const Vec2 point : pointsOf(PlaceholderKeyboard)) addKey({Placeholder, Placeholder}, point);
    // Must come before the switch: `startAlphabet`, for one, writes to the picture and the word
    // label at once.
    addScreenContents();
    stopBackgroundMusic();

    switch (currentMode()) {
    case PlayAreaMode::Alphabet: startAlphabet(); break;
    case PlayAreaMode::Words: startWords(); break;
    case PlayAreaMode::Counting: startCounting(); break;
    }

    InterfaceJNI::BannerHide();
    InterstitialGate();
    return true;
}

void PlayArea::addScreenContents() {
    // Labels start hidden, and an activity shows those it needs.
    const auto addLabel = [&](const std::string& text, float size, Color colour, Vec2 design) {
        return add<Label>({.at = GetPositionMin(design), .scale = MinScale, .tint = colour, .visible = false, .z = 1},
                          text, Font{"unicode_arialr.ttf", size});
    };
    TracingButton = place("NUMBERTRACING.png", {1031, 320});
    TracingButton->visible = false;
    PictureSprite = place(Placeholder, {340, 580});
    WordLabel = addLabel("Apple", 100, {30, 1, 160}, {635, 580});
    BlankLabel1 = addLabel("p", 90, {255, 0, 0}, {653, 603});
    BlankLabel2 = addLabel("p", 90, {255, 0, 0}, {653, 603});
    for (Ref<Sprite>& object : CountObjects) {
        object = place("Birds_1.png", {944, 62});
        object->visible = false;
    }
}

void PlayArea::useLetterKeyboard() {
    // Reuses the existing keys from index 0, so `Keys` must hold at least 26. Index 0 becomes a
    // and 25 becomes z.
    for (int index = 0; const Vec2 point : pointsOf(LetterKeyboard)) {
        Keys[index]->setFaces(LaptopKey::letter(letterOfKey(index)));
        Keys[index++]->position = GetPositionMin(point);
    }
}

void PlayArea::useNumberKeyboard() {
    // There are 26 keys but 20 numbers, so all are hidden first and those in use shown again. The
    // six left over stay hidden, and `keyAt` passes over them.
    for (const Ref<LaptopKey>& key : Keys) key->visible = false;
    for (int number = 1; const Vec2 point : pointsOf(NumberKeyboard)) {
        // Number 1 sits on key 0, and number 20 on key 19.
        LaptopKey& key = *Keys[number - 1];
        key.setFaces({numbered("Number_Key_UP_%d.png", number), numbered("Number_Key_Press_%d.png", number)});
        key.position = GetPositionMin(point);
        key.visible = true;
        ++number;
    }
}

void PlayArea::TouchOnSprite() {
    if (touched(HomeButton)) {
        if (currentMode() != PlayAreaMode::Alphabet) CallSound(ToolClick);
        SceneManager::OnChooseBunch();
    } else if (TracingButton->visible && touched(TracingButton)) {
        CallSound("next.mp3");
        Tool_Index = 1;
        SceneManager::OnNumber_Tracing();
    } else {
        switch (currentMode()) {
        case PlayAreaMode::Alphabet: touchAlphabet(); break;
        case PlayAreaMode::Words: touchWords(); break;
        case PlayAreaMode::Counting: touchCounting(); break;
        }
    }
}

void PlayArea::onTouchEnded(const Touch& touch) { releaseKeyAt(touch.at); }

void PlayArea::End_Call() {
    for (const Ref<LaptopKey>& key : Keys) key->release();
}

// Hides the base method, which is not virtual, so calls from this class land 50 window pixels
// lower: (400, 300) bursts at (400, 250).
void PlayArea::CallPartical(Vec2 point, const std::string& definition) {
    LaptopBoard::CallPartical(point - Vec2(0, 50), definition);
}

} // namespace game
