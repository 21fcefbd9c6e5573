/*
 * Fixed data that lays out seven toy instruments for the playing screen. An InstrumentRow ties a
 * background, a holder picture and the intro's length to a span over one of the KeyRow arrays, and
 * Music_Intrument::setUp finds the row by its Instrument value and keeps a pointer to it. Further
 * pieces lie in arrays beside the keys and are matched by index, as SaxophoneMoves is to
 * SaxophoneKeys and Drums to the start of DrumKitPads, so rows have to be added, moved or removed
 * on both sides together. Pictures are short names that instrumentPicture completes.
 */
#pragma once

#include "game/app/Basics.h"

#include <array>
#include <optional>
#include <span>

// Characters and holders are placed in the frame's own space, everything else in the holder's.

namespace game {

/// The values are those of `Music_Index`, and the numbers in the names of the notes.
enum class Instrument { Trumpet = 1, Harp, Saxophone, Xylophone, Piano, DrumKit, Guitar = 8 };

/// The table names a picture by what follows the common start of its file name.
inline std::string instrumentPicture(std::string_view name) { return "Music_Instrument_" + std::string(name) + ".png"; }

// A picture with its place. The same type serves holders and the pieces on them, so the space that
// `at` is measured in depends on where the part is used.
struct InstrumentPart {
    std::string_view picture;
    Vec2 at;
    float scale = 1;
    // The harp and the drum kit give their holder 0, so its picture does not show, but the holder
    // still sets the space in which touches are compared with the keys.
    int opacity = 255;
};

/// How a key pops in during the intro.
struct KeyEntrance {
    // Seconds from the start of the intro. The latest delay among an instrument's keys stays below
    // its introSeconds: 0.4 of 0.5 for the trumpet, 1.0 of 1.2 for the drum kit.
    float delay;
    // Separate from the key's own note: the first trumpet valve plays 1 but enters with 5.
    int note;
    // Empty means no burst, while 0 means a burst right at the key's point. A negative value puts
    // it below.
    std::optional<float> burstAbove{}; ///< How far above the key's point a burst goes with it.
};

/// A key, string, pad or tune button.
struct KeyRow {
    std::string_view picture;
    // Left out for the saxophone keys and the drums, which onTouchEnded never sends through
    // showPlayed.
    std::string_view playedPicture; ///< For a valve its glow, and for a cymbal its flash.
    Vec2 at;
    // Goes into the sound's file name through noteSound, so two keys may share a note, as both
    // drum buttons do with 5.
    int note; ///< For a tune button, its tune.
    // Empty for the guitar strings and the piano's tune buttons, which have no timed entrance
    // here.
    std::optional<KeyEntrance> entrance{};
    float rotation = 0;
};

// The delays run against the row order. The valve at x 175 enters first with note 1 and the one at
// x 597 last with note 5, so the intro climbs the scale from left to right.
inline constexpr std::array<KeyRow, 5> TrumpetValves{{
    {"button_1", "button_white", {597, 190}, 1, {{0.4f, 5}}},
    {"button_2", "button_white", {492, 190}, 2, {{0.3f, 4}}},
    {"button_3", "button_white", {385, 190}, 3, {{0.2f, 3}}},
    {"button_4", "button_white", {278, 190}, 4, {{0.1f, 2}}},
    {"button_5", "button_white", {175, 190}, 5, {{0.0f, 1}}},
}};

// The strings enter from the last row to the first. Stick 7 and stick 6 both sound note 1, then
// the notes rise to 5, and every other string has a burst 40 above its point.
inline constexpr std::array<KeyRow, 7> HarpStrings{{
    {"stick_1", "stick_1_band", {200, 6}, 1, {{0.6f, 5, 40}}},
    {"stick_2", "stick_2_band", {258, 6}, 2, {{0.5f, 4}}},
    {"stick_3", "stick_3_band", {316, 6}, 3, {{0.4f, 3, 40}}},
    {"stick_4", "stick_4_band", {374, 6}, 4, {{0.3f, 2}}},
    {"stick_5", "stick_5_band", {432, 6}, 5, {{0.2f, 1, 40}}},
    {"stick_6", "stick_6_band", {490, 6}, 6, {{0.1f, 1}}},
    {"stick_7", "stick_7_band", {548, 6}, 7, {{0.0f, 1, 40}}},
}};

// These keys have no played picture. What a press looks like comes from the row with the same
// index in SaxophoneMoves.
inline constexpr std::array<KeyRow, 5> SaxophoneKeys{{
    {"button_7_1", {}, {90, 279}, 1, {{0.0f, 1}}},
    {"button_7_2", {}, {179, 302}, 2, {{0.1f, 2}}},
    {"button_7_3", {}, {268, 283}, 3, {{0.2f, 3}}},
    {"button_7_4", {}, {332, 232}, 4, {{0.3f, 4}}},
    {"button_7_5", {}, {400, 189}, 5, {{0.4f, 5}}},
}};

struct SaxophoneKeyMoves {
    Vec2 dip;     ///< Where the key goes when it is played.
    float wobble; ///< The first turn of its wobble in the intro...
    bool chimes;  ///< ...and whether that ends with a chime.
};

// The size follows SaxophoneKeys, so a surplus row does not compile. A missing one does, and
// leaves that key with a default dip, so count the rows when a key is added.
inline constexpr std::array<SaxophoneKeyMoves, SaxophoneKeys.size()> SaxophoneMoves{{
    {{92, 275}, -15, true},
    {{181, 299}, 15, false},
    {{265, 275}, 15, true},
    {{328, 225}, 15, false},
    {{400, 185}, -15, true},
}};

inline constexpr InstrumentPart SaxophoneBell{"instrument_2_seprated", {521, 320}};

// The eighth bar plays note 2 again, as there are seven different notes for eight bars. In the
// intro the bars enter in row order, with the notes 1 to 5 and then 3, 4, 5.
inline constexpr std::array<KeyRow, 8> XylophoneBars{{
    {"switch_1_on", "switch_1_off", {900, 220}, 1, {{0.0f, 1, 0}}},
    {"switch_2_on", "switch_2_off", {785, 220}, 2, {{0.1f, 2, 0}}},
    {"switch_3_on", "switch_3_off", {670, 220}, 3, {{0.2f, 3, 0}}},
    {"switch_4_on", "switch_4_off", {555, 220}, 4, {{0.3f, 4, 0}}},
    {"switch_5_on", "switch_5_off", {445, 220}, 5, {{0.4f, 5, 0}}},
    {"switch_6_on", "switch_6_off", {333, 220}, 6, {{0.5f, 3, 0}}},
    {"switch_7_on", "switch_7_off", {220, 220}, 7, {{0.6f, 4, 0}}},
    {"switch_8_on", "switch_8_off", {110, 220}, 2, {{0.7f, 5, 0}}},
}};

// The piano's keyAnchor has a y of 1, which puts these points on the keys' edge. The -150 brings
// the burst from there onto the key itself.
inline constexpr std::array<KeyRow, 8> PianoKeys{{
    {"switch_blue_on", "switch_blue_off", {112, 345}, 1, {{0.0f, 1, -150}}},
    {"switch_green_on", "switch_green_off", {220, 345}, 2, {{0.1f, 2, -150}}},
    {"switch_orange_on", "switch_orange_off", {328, 345}, 3, {{0.2f, 3, -150}}},
    {"switch_pink_on", "switch_pink_off", {436, 345}, 4, {{0.3f, 4, -150}}},
    {"switch_purple_on", "switch_purple_off", {544, 345}, 5, {{0.4f, 5, -150}}},
    {"switch_red_on", "switch_red_off", {652, 345}, 6, {{0.5f, 3, -150}}},
    {"switch_skyblue_on", "switch_skyblue_off", {760, 345}, 7, {{0.6f, 4, -150}}},
    {"switch_yellow_on", "switch_yellow_off", {868, 345}, 8, {{0.7f, 5, -150}}},
}};

inline constexpr Vec2 PianoNotesAt{505, 360};

/// The last one works as pause and play.
inline constexpr std::array<KeyRow, 3> PianoToneButtons{{
    {"piano_music_icon_2", "piano_music_icon_2_press", {862, 335}, 1},
    {"piano_music_icon_1", "piano_music_icon_1_press", {768, 345}, 6},
    {"piano_music_icon_3", "piano_music_icon_3_press", {150, 345}, 2},
}};

/// The drums, then the cymbals, then the buttons.
inline constexpr std::array<KeyRow, 11> DrumKitPads{{
    {"darkblue_dish_back", {}, {377, 277}, 1, {{0.4f, 1}}},
    {"green_dish_back", {}, {456, 122}, 4, {{0.7f, 7}}},
    {"orange_dish_back", {}, {299, 161}, 3, {{1.0f, 10}}},
    {"red_dish_back", {}, {210, 284}, 6, {{0.3f, 4}}},
    {"blue_dish_back", {}, {144, 130}, 10, {{0.0f, 5}}},
    {"yellow_1", "White_Big", {586, 158}, 7, {{0.6f, 3}}},
    {"yellow_3", "White_Small", {497, 278}, 8, {{0.5f, 2}}},
    {"yellow_1", "White_Big", {13, 158}, 7, {{0.2f, 6}}},
    {"yellow_3", "White_Small", {99, 278}, 8, {{0.1f, 6}}},
    {"blue_button_1", "blue_button_2", {332, 57}, 5, {{0.8f, 8}}},
    {"blue_button_1", "blue_button_2", {260, 57}, 5, {{0.9f, 9}}},
}};

// The two pieces that go with one drum's back, which is the pad's own picture in DrumKitPads.
struct DrumParts {
    InstrumentPart front;
    InstrumentPart clip;
};

// In the order of the first five pads: dark blue, green, orange, red, blue. The places are given
// one by one because the pieces are slightly offset, as with the dark blue front at y 287 over a
// back at 277.
inline constexpr std::array<DrumParts, 5> Drums{{
    {{"darkblue_dish_back_front_seprated", {377, 287}}, {"darkblue_dish_back_clips", {377, 277}}},
    {{"green_dish_front_seprated", {459, 131}}, {"green_dish_clips", {453, 121}}},
    {{"orange_dish_front_seprated", {302, 169}}, {"orange_dish_back_clip", {300, 161}}},
    {{"red_dish_front_seprated", {215, 299}}, {"red_dish_back_clip", {212, 284}}},
    {{"blue_dish_front_seprated", {145, 141}}, {"blue_dish_back_clip", {145, 130}}},
}};

// Pads 0 to 4 are drums, 5 to 8 cymbals, and 9 and 10 buttons. A new drum needs a row in Drums and
// one before this index in DrumKitPads.
inline constexpr std::size_t FirstCymbal = Drums.size();
// The 4 is the number of cymbal rows, counted by hand, so change it with them.
// Music_Intrument::onTouchEnded takes the pads from here on as buttons.
inline constexpr std::size_t FirstDrumButton = FirstCymbal + 4;

// The strings share one pair of pictures and differ in place and rotation, which goes from 4.5 to
// -7.5 so that they fan out.
inline constexpr std::array<KeyRow, 5> GuitarStrings{{
    {"stick_normal", "stick_bend", {168, 208}, 1, {}, 4.5f},
    {"stick_normal", "stick_bend", {174, 186}, 2, {}, 0},
    {"stick_normal", "stick_bend", {179, 165}, 3, {}, -2},
    {"stick_normal", "stick_bend", {184, 146}, 4, {}, -4},
    {"stick_normal", "stick_bend", {191, 123}, 5, {}, -7.5f},
}};

// Here `note` picks tune 4, 5 or 6, while the entrances sound notes 1, 2 and 3.
inline constexpr std::array<KeyRow, 3> GuitarToneButtons{{
    {"button", "button_off", {340, 212}, 4, {{0.0f, 1, 0}}},
    {"button", "button_off", {407, 231}, 5, {{0.1f, 2, 0}}},
    {"button", "button_off", {472, 253}, 6, {{0.2f, 3, 0}}},
}};

enum class FrameOrder { Forwards, Backwards, FirstLast };

// An instrument can have two rows, as the harp and the piano do, so a search must not stop at the
// first match.
struct CharacterRow {
    Instrument instrument;
    std::string_view frameStem; ///< A frame's name adds its two-digit number.
    int frameCount;
    Vec2 at;
    float scale;
    FrameOrder greeting = FrameOrder::Forwards; ///< Of the dance with which it greets the child.
};

// The stems are parts of file names, so their spelling has to stay as the picture files have it.
inline constexpr std::array<CharacterRow, 9> CharacterTable{{
    {Instrument::Trumpet, "character_5_", 6, {910, 195}, 0.95f, FrameOrder::Backwards},
    {Instrument::Harp, "character_7_1_", 8, {50, 195}, 1},
    {Instrument::Harp, "character_7_2_", 7, {955, 195}, 1},
    {Instrument::Saxophone, "instrument_3_", 9, {900, 200}, 0.9f, FrameOrder::FirstLast},
    {Instrument::Xylophone, "charcater_2_", 11, {85, 180}, 0.9f, FrameOrder::Backwards},
    {Instrument::Piano, "charcater1_", 13, {865, 435}, 0.75f},
    {Instrument::Piano, "charcater2_", 10, {175, 415}, 0.75f},
    {Instrument::DrumKit, "instrument_4_", 10, {490, 400}, 0.85f},
    {Instrument::Guitar, "charcater_6_", 15, {870, 145}, 1.15f},
}};

// A row can change one value and keep the other: the harp sets seconds to 1 and still gets a scale
// of 0.725.
struct BurstShape {
    float scale = 0.725f;
    float seconds = 1.5f;
};

struct InstrumentRow {
    Instrument instrument;
    std::string_view background;
    InstrumentPart holder;
    // Does not own the rows. They are constants that live as long as the program, so spans and
    // references to them stay valid.
    std::span<const KeyRow> keys; ///< In the order in which a touch tests them.
    Vec2 keyAnchor{0.5f, 0.5f};
    float introSeconds;
    BurstShape notes{};
    Vec2 frameAt{565, 250};    ///< A design point.
    float frameScale = 1.125f; ///< Times `MinScale`.
};

// Rows are found by their instrument and not by position: the guitar is 8 but stands seventh. No
// row has the value 7, so a search for it comes to the end. Designated initialisers must keep the
// order of the members.
inline constexpr std::array<InstrumentRow, 7> InstrumentTable{{
    {.instrument = Instrument::Trumpet,
     .background = "bg_3",
     .holder = {"instrument_1", {360, 200}, 0.85f},
     .keys = TrumpetValves,
     .keyAnchor = {0.5f, 0},
     .introSeconds = 0.5f},
    {.instrument = Instrument::Harp,
     .background = "bg_2",
     .holder = {"instrument_2", {505, 205}, 1.12f, 0},
     .keys = HarpStrings,
     .keyAnchor = {0.5f, 0},
     .introSeconds = 0.7f,
     .notes = {.seconds = 1}},
    {.instrument = Instrument::Saxophone,
     .background = "bg_5",
     .holder = {"instrument_Main_1", {380, 215}, 1.135f},
     .keys = SaxophoneKeys,
     .introSeconds = 1.2f,
     .notes = {.seconds = 1}},
    {.instrument = Instrument::Xylophone,
     .background = "zylophonebg",
     .holder = {"zylophone_back", {640, 245}, 0.8f},
     .keys = XylophoneBars,
     .introSeconds = 1.7f},
    {.instrument = Instrument::Piano,
     .background = "bg_4",
     .holder = {"piano_instrument_back", {515, 175}},
     .keys = PianoKeys,
     .keyAnchor = {0.5f, 1},
     .introSeconds = 0.9f,
     .notes = {.scale = 1, .seconds = 0.5f},
     .frameAt = {565, 280},
     .frameScale = 0.925f},
    {.instrument = Instrument::DrumKit,
     .background = "bg_6",
     .holder = {"instrument_Main_1", {535, 200}, 1.125f, 0},
     .keys = DrumKitPads,
     .introSeconds = 1.2f,
     .frameScale = 1},
    {.instrument = Instrument::Guitar,
     .background = "bg_3",
     .holder = {"instrument_6", {400, 240}, 1.135f},
     .keys = GuitarStrings,
     .introSeconds = 0.4f,
     .notes = {.seconds = 0.35f}},
}};

} // namespace game
