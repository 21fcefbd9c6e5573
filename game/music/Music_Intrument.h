/*
 * Declares the screen on which a toy instrument is played. A tap or slide goes through strike to a
 * key, whose KeyState tells whether it has already been played. `layout` supplies the fixed data,
 * while the sprites and key states belong to this object.
 */
#pragma once

#include "game/app/SceneLayer.h"
#include "game/music/InstrumentCharacters.h"

namespace game {

/// The toy instrument that `Music_Index` names, to be played freely.
class Music_Intrument : public SceneLayer {
private:
    static constexpr std::string_view RisingNotes = "musicNote_1.plist";
    static constexpr std::string_view ScatteredNotes = "Music_Notes.plist";
    static constexpr std::string_view Sparkles = "correct_shape8.plist";

    /// For a tune button: released and pressed.
    enum class KeyState { Armed = 1, Played = 2 };
    // Tells a fresh touch from a finger that is dragged over the keys.
    enum class Stroke { Tap, Slide };

    // Refers to its row without copying it, so the row has to outlive the key, as the constant
    // tables do. The reference also rules out assignment, so a vector of keys can grow but cannot
    // be sorted or erased from.
    struct InstrumentKey {
        const KeyRow& row;
        Ref<Sprite> sprite;
        KeyState state = KeyState::Armed;

        // Changes the picture alone; `state` has to be set separately.
        void showPlayed(bool played) const {
            sprite->setPicture(instrumentPicture(played ? row.playedPicture : row.picture));
        }
    };

    bool setUp() override;
    void onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void OnBackKey() override;

    // Needs a layout, so callers test for null first.
    bool is(Instrument instrument) const { return layout->instrument == instrument; }
    std::string noteSound(int note) const;
    void CallPartical_Music(std::string_view definition, Vec2 at);
    void blowNotes();
    void Character_Animation_Call() { Characters.dance(); }
    // Touches the states only and leaves the pictures as they are.
    void armAllKeys();
    void Call_Ended();
    void Reset_Music_6();

    // InstrumentBuilding.cpp
    void Music_Call();
    void buildTrumpet();
    void buildHarp();
    void buildSaxophone();
    void buildXylophone();
    void buildPiano();
    void buildDrumKit();
    void buildGuitar();
    Ref<Sprite> addPart(const InstrumentPart& part);
    void addHolderCopy(Vec2 at);
    InstrumentKey addKey(const KeyRow& row, Vec2 anchor = {0.5f, 0.5f});
    void addKeys();
    void addToneButtons(std::span<const KeyRow> rows);

    // InstrumentPlay.cpp
    bool tapToneButtons(Vec2 point);
    void pressToneButton(InstrumentKey& button);
    void strike(Vec2 point, Stroke stroke);
    void play(std::size_t index, Stroke stroke);
    void pressValve(std::size_t index, Stroke stroke);
    void pressSaxophoneKey(std::size_t index, Stroke stroke);
    void workWindKey(const InstrumentKey& key, Action travel, Stroke stroke);
    void pluck(const InstrumentKey& string, float seconds);
    void holdDown(const InstrumentKey& key);
    void hitPad(std::size_t index);

    const InstrumentRow* layout = nullptr; ///< Null when `Music_Index` names no instrument.
    Ref<Sprite> Background;
    Ref<Sprite> BackButton;
    Ref<Sprite> PhoneFrame;
    Ref<Sprite> InstrumentHolder;
    InstrumentCharacters Characters;
    // Has to keep the order of the layout's keys, since the drum kit's buttons are picked out by
    // their index, from FirstDrumButton on.
    std::vector<InstrumentKey> InstrumentKeys;
    std::vector<InstrumentKey> ToneButtons;

    // Each of these belongs to one instrument.
    Ref<Sprite> InstrumentBody;
    std::vector<Ref<Sprite>> KeyGlows;
    Ref<Sprite> RockingPart;
    std::vector<Ref<Sprite>> PadFronts;
    std::vector<Ref<Sprite>> PadClips;
};

} // namespace game
