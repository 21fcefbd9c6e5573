/*
 * Sets up the chosen instrument's screen and turns touches into strokes on its keys. setUp looks
 * up the table row for Music_Index; without one, just the back button and the scenery work.
 * Touches are converted to the holder's space before they are compared with keys. A key that has
 * been played has to be armed again, which happens when a finger lifts or when a key or pad comes
 * to rest.
 */
#include "game/music/Music_Intrument.h"

#include "game/app/InterfaceJNI.h"
#include "game/app/Progress.h"
#include "game/app/SceneManager.h"

#include <algorithm>

namespace game {

bool Music_Intrument::setUp() {
    // A Music_Index without a row, such as 7, finds nothing and leaves `layout` null.
    const auto row = std::ranges::find(InstrumentTable, Instrument{Music_Index}, &InstrumentRow::instrument);
    if (row != InstrumentTable.end()) layout = &*row;

    placeStretched("BannerAds.png", {568, 595}, 1000);
    Background = addBackdrop(instrumentPicture(layout ? layout->background : "bg_4"));
    BackButton = place("Level_Screennext_button.png", {60, 505}, 1, 100);
    if (layout) Music_Call();

    stopBackgroundMusic();
    InterfaceJNI::BannerShow_Header();
    return true;
}

void Music_Intrument::onTouchBegan(const Touch& touch) {
    if (BackButton->contains(touch.at)) {
        stopSounds();
        CallSound("MenuOpen.mp3");
        SceneManager::popScreen();
    }
    // Without a layout Music_Call has not run, so there is no holder to convert the point with.
    if (!layout) return;

    // The piano's keys reach up under its tune buttons.
    const Vec2 point = InstrumentHolder->toLocal(touch.at);
    // Buttons are tried first. On the piano a hit ends the touch, so that the key below stays
    // silent; on other instruments the touch goes on to the keys.
    if (tapToneButtons(point) && is(Instrument::Piano)) return;
    strike(point, Stroke::Tap);
}

void Music_Intrument::onTouchMoved(const Touch& touch) {
    if (layout) strike(InstrumentHolder->toLocal(touch.at), Stroke::Slide);
}

void Music_Intrument::onTouchEnded(const Touch& touch) {
    // The null test has to come first, because is() reads `layout`.
    if (!layout || is(Instrument::Saxophone)) return;

    Characters.pause();
    armAllKeys();
    if (is(Instrument::Xylophone) || is(Instrument::Piano)) {
        for (const InstrumentKey& key : InstrumentKeys) key.showPlayed(false);
    } else if (is(Instrument::DrumKit)) {
        // A drum button goes back to its released picture if the finger lifts over it.
        for (const InstrumentKey& button : std::span(InstrumentKeys).subspan(FirstDrumButton))
            if (button.sprite->contains(InstrumentHolder->toLocal(touch.at))) button.showPlayed(false);
    }
}

void Music_Intrument::OnBackKey() { SceneManager::popScreen(); }

std::string Music_Intrument::noteSound(int note) const {
    // Note 3 on the trumpet gives Music_1_Key_3.mp3.
    return numbered("Music_%d_Key_%d.mp3", static_cast<int>(layout->instrument), note);
}

void Music_Intrument::CallPartical_Music(std::string_view definition, Vec2 at) {
    // Sparkles have a size and length of their own; other bursts take the instrument's.
    const BurstShape shape = definition == Sparkles ? BurstShape{.scale = 0.5f, .seconds = 0.7f} : layout->notes;
    burst(*InstrumentHolder, std::string(definition), {.at = at, .scale = shape.scale}, shape.seconds);
}

/// Sends notes out of the bell of the trumpet or the saxophone.
void Music_Intrument::blowNotes() {
    constexpr std::array<Vec2, 2> FromTrumpet{{{805, 200}, {805, 95}}};
    constexpr std::array<Vec2, 2> FromSaxophone{{{483, 330}, {550, 317}}};
    for (const Vec2 at : is(Instrument::Trumpet) ? FromTrumpet : FromSaxophone) CallPartical_Music(RisingNotes, at);
}

void Music_Intrument::armAllKeys() {
    for (InstrumentKey& key : InstrumentKeys) key.state = KeyState::Armed;
}

/// A tapped key of a wind instrument has come up again.
void Music_Intrument::Call_Ended() {
    Characters.pause();
    if (is(Instrument::Trumpet)) armAllKeys();
}

/// A drum or a cymbal has come to rest.
void Music_Intrument::Reset_Music_6() {
    Characters.pause();
    armAllKeys();
}

} // namespace game
