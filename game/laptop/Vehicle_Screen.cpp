/*
 * Puts five vehicles on five keys and shows one of them large. A pressed key swaps the large
 * picture and plays one sound at once and a second after the stars. The key's opacity records that
 * it was tried. When all are tried, CountRandom switches the set and ColorRandom later redraws the
 * keys and the large picture.
 */
#include "game/laptop/Vehicle_Screen.h"

#include "game/app/InterfaceJNI.h"
#include "game/app/Progress.h"
#include "game/app/SceneManager.h"
#include "game/laptop/Keyboards.h"

#include <algorithm>

namespace game {
namespace {

// One step below full opacity is too little to see, so it can mark a key as pressed.
enum KeyOpacity { Tried = 254, Untried = 255 };

constexpr float KeyPictureScales[]{0.18f, 0.18f, 0.18f, 0.2f, 0.215f};
constexpr Vec2 OnKey{55, 60};
constexpr Vec2 OnPressedKey{55, 50};

std::string pictureOf(int vehicle) { return numbered("Vehicle_%d.png", vehicle); }

} // namespace

bool Vehicle_Screen::setUp() {
    Level_Index = WideKeysLevel;
    addFurniture("Laptop.png", 0);
    for (int key = 0; const Vec2 point : pointsOf(VehicleKeyboard)) {
        const Pose pose{.at = OnKey, .scale = KeyPictureScales[key]};
        // KeyPictures follows the order of the keyboard's points, and later code uses one index
        // for it and for Keys. The keyboard can have no more points than there are scales.
        KeyPictures.push_back(addKey(LaptopKey::blank(), point)->addSprite(pictureOf(vehicleOf(key++)), pose));
    }
    BigPicture = addSprite(pictureOf(1));

    InterfaceJNI::BannerHide();
    ColorRandom();
    InterstitialGate();
    return true;
}

void Vehicle_Screen::ColorRandom() {
    for (int key = 0; key < std::ssize(Keys); ++key) KeyPictures[key]->setPicture(pictureOf(vehicleOf(key)));
    BigPicture->setPicture(pictureOf(vehicleOf(0)));
    BigPicture->position = GetPositionMin({568, 465});
    BigPicture->scale = 0;
    // Touch stays off for the 0.25 s in which the large picture grows.
    TouchEnable(false);
    BigPicture->run(sequence(scaleTo(0.25f, MinScale), call([this] { TouchEnable(true); })));
}

void Vehicle_Screen::TouchOnSprite() {
    if (touched(BigPicture)) {
        Voice_Call();
    } else if (touched(HomeButton)) {
        SceneManager::OnChooseBunch();
    } else if (Level_Index == WideKeysLevel) {
        if (const auto key = pressTouchedKey()) {
            Set_Value_Call(*key);
            // Must follow Set_Value_Call, which marks the key, or the last key of a set would not
            // complete it.
            CountRandom();
        }
    }
}

void Vehicle_Screen::onTouchEnded(const Touch&) {
    // A lifted finger lets go of all the keys, whichever of them it had pressed.
    if (Level_Index == WideKeysLevel) ReSet_Value_Call();
}

void Vehicle_Screen::Set_Value_Call(int key) {
    Keys[key]->opacity = Tried;
    KeyPictures[key]->position = OnPressedKey;
    // Key 3 of set 2 is vehicle 5 * (2 - 1) + 3 + 1 = 9.
    CurrentVehicle = vehicleOf(key);
    CallSound(numbered("Vehicle_%d.mp3", CurrentVehicle));

    const Vec2 point = GetPositionMin({568, 455});
    const Action stars = call([this, point] { CallPartical(point, "comp_star.plist"); });
    BigPicture->setPicture(pictureOf(CurrentVehicle));
    BigPicture->position = point;
    BigPicture->scale = 0;
    // The voice starts 0.3 + 0.1 + 1 = 1.4 s after the press.
    BigPicture->run(sequence(scaleTo(0.3f, MinScale), wait(0.1f), stars, wait(1), call([this] { Voice_Call(); })));
}

void Vehicle_Screen::CountRandom() {
    if (!std::ranges::all_of(Keys, [](const auto& key) { return key->opacity == Tried; })) return;
    for (const Ref<LaptopKey>& key : Keys) key->opacity = Untried;
    VehicleSet = VehicleSet == 1 ? 2 : 1;
    // The voice of the last vehicle starts at 1.4 s, so it has about a second before the pictures
    // change.
    after(2.5f, [this] { ColorRandom(); });
}

void Vehicle_Screen::Voice_Call() const { CallSound(numbered("Vehicle_Voice_%d.mp3", CurrentVehicle)); }

void Vehicle_Screen::ReSet_Value_Call() {
    for (const Ref<LaptopKey>& key : Keys) key->release();
    for (const Ref<Sprite>& picture : KeyPictures) picture->position = OnKey;
}

} // namespace game
