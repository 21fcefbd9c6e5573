/*
 * Supplies the alphabet board with a picture, a word and their timing for each letter. The table
 * is built at the first call of `letterEntry` and kept, and an entry's place in it is the index of
 * its key, so the entries must stay in alphabetical order. An entry has either a picture, with or
 * without frames to cycle through, or a function that makes a puppet. That function is merely
 * stored here; the board calls it whenever it shows the letter, and so gets a fresh puppet.
 */
#include "game/laptop/LetterEntry.h"

namespace game {
namespace {

// Makes the ice cream from separate pictures, two of which stretch on their own timing, while the
// transparent first part shows nothing itself.
AlphabetPuppet iceCreamPuppet() {
    // One wobble lasts twice its step: it stretches to 1.25 times the height, then settles at 1
    // both ways.
    const auto wobble = [](float step) { return sequence(scaleTo(step, {1, 1.25f}), scaleTo(step, 1)); };
    // Runs once, for 4.8 seconds: 0.8 of waiting, 0.4 of quick wobble, then two rounds of 0.8
    // waiting and 1 wobbling.
    const Action lower = sequence(wait(0.8f), wobble(0.2f), repeat(2, wait(0.8f), wobble(0.5f)));
    // Its part starts at scale 0, so it stays unseen for the first second, and the first stretch
    // of the quick wobble is also what makes it appear. The whole takes 6.1 seconds and so
    // outlasts the lower part's.
    const Action upper =
        sequence(wait(1), wobble(0.2f), scaleTo(0.2f, {1, 1.25f}), scaleTo(0.5f, 1), repeat(4, wobble(0.5f)));
    const std::string whole = "AtoZ_Main_img9.png";
    constexpr int Stand = 1;
    constexpr int Cone = 2;
    const std::vector<PuppetPart> parts{
        {whole, PuppetPart::Holder, {.at = {210, 70}, .opacity = 0}},
        {"IceCream_1.png", Stand, {.at = {10, 55}, .anchor = {0.5f, 0}, .rotation = 5}},
        {"IceCream_2.png", Cone, {.at = {13, 70}, .anchor = {0.15f, 0}}, {lower}},
        {"IceCream_3.png", Cone, {.at = {10, 120}, .scale = 0, .anchor = {0.15f, 0}, .rotation = -5}, {upper}},
    };
    // The 1 is the rest scale, which the board multiplies by `MinScale`.
    return {whole, 1, parts};
}

// For `breathesAfter`: an empty optional makes the board skip the breathing, whereas 0 would start
// it right at the end of the jump.
constexpr auto Never = std::nullopt;

// clang-format off
std::vector<LetterEntry> alphabet() {
    // Fields left out keep the defaults of `LetterEntry`, even inside `word`: `{{680, 460}}` keeps
    // the size 1.1, and `{.size = 1}` keeps the place {675, 460}. Designated fields must follow
    // the order of their declaration. Apple, Kite and Nose have no frames and stay still pictures.
    // The frames repeat as a loop, so the watermelon's run from 1 up to 6 and back down to 2: ten
    // frames of 0.3 seconds, a round of 3 seconds in which neither end shows twice running.
    return {
        {.text = "Apple", .nameFormat = "wav", .picture = "Fruit_New_1.png", .size = 0.5f},
        {.text = "Ball", .nameFormat = "wav", .picture = "ball1.png",
         .frameSeconds = 0.15f, .frames = numberedRange("ball%d.png", 1, 5),
         .at = {432, 475}, .size = 0.9f, .breathesAfter = Never},
        {.text = "Cat", .nameFormat = "mp3", .puppet = catPuppet, .breathesAfter = Never},
        {.text = "Dog", .nameFormat = "wav", .puppet = dogPuppet, .breathesAfter = Never},
        {.text = "Elephant", .nameFormat = "wav", .puppet = elephantPuppet,
         .at = {430, 460}, .word = {{705, 430}, 0.95f}, .breathesAfter = Never},
        {.text = "Fish", .nameFormat = "mp3", .picture = "AtoZ_Main_img6.png",
         .frameSeconds = 0.6f, .frames = {"fish1.png", "fish2.png"}},
        {.text = "Goat", .nameFormat = "mp3", .picture = "AtoZ_Main_img7.png",
         .frameSeconds = 0.6f, .frames = {"goat1.png", "goat2.png"}},
        {.text = "Helicopter", .nameFormat = "wav", .picture = "AtoZ_Main_img8.png",
         .frameSeconds = 0.3f, .frames = numberedRange("Helicoter_%d.png", 1, 5),
         .at = {382, 460}, .word = {{665, 460}, 0.96f}},
        {.text = "Ice cream", .nameFormat = "mp3", .puppet = iceCreamPuppet,
         .at = {372, 460}, .word = {{665, 460}, 0.95f}, .breathesAfter = 0.95f},
        {.text = "Jet", .nameFormat = "mp3", .picture = "jet2.png",
         .frameSeconds = 0.35f, .frames = numberedRange("jet%d.png", 1, 3)},
        {.text = "Kite", .nameFormat = "mp3", .picture = "ShapeScreen_OBJ_8.png"},
        {.text = "Lion", .nameFormat = "mp3", .puppet = lionPuppet, .breathesAfter = Never},
        {.text = "Monkey", .nameFormat = "wav", .puppet = monkeyPuppet,
         .at = {385, 460}, .word = {.size = 1}, .breathesAfter = Never},
        {.text = "Nose", .nameFormat = "mp3", .picture = "AtoZ_Main_img14.png"},
        {.text = "Orange", .nameFormat = "wav", .picture = "Orange_3.png",
         .frameSeconds = 0.3f,
         .frames = {"Orange_1.png", "Orange_2.png", "Orange_3.png", "Orange_2.png", "Orange_1.png"}, .at = {392, 460}},
        {.text = "Pencil", .nameFormat = "mp3", .picture = "pencil_3.png",
         .frameSeconds = 0.35f, .frames = numberedRange("pencil_%d.png", 1, 3),
         .at = {392, 460}, .word = {{655, 460}, 0.97f}},
        {.text = "Queen", .nameFormat = "mp3", .picture = "queen2.png",
         .frameSeconds = 0.35f, .frames = {"queen1.png", "queen2.png"}, .word = {{680, 460}}},
        {.text = "Rabbit", .nameFormat = "mp3", .picture = "rabit2.png",
         .frameSeconds = 0.35f, .frames = {"rabit1.png", "rabit2.png"}, .word = {{680, 460}}},
        {.text = "Sun", .nameFormat = "mp3", .picture = "sun6.png",
         .frameSeconds = 0.25f, .frames = {"sun2.png", "sun3.png", "sun4.png", "sun5.png", "sun6.png", "sun1.png"}},
        {.text = "Truck", .nameFormat = "wav", .picture = "truck2.png",
         .frameSeconds = 0.3f, .frames = {"truck.png", "truck1.png", "truck2.png"}},
        {.text = "Umbrella", .nameFormat = "mp3", .picture = "umb2.png",
         .frameSeconds = 0.5f, .frames = {"umb2.png", "umb1.png"}, .at = {382, 460}, .word = {{670, 460}}},
        {.text = "Van", .nameFormat = "mp3", .picture = "van3.png",
         .frameSeconds = 0.35f, .frames = numberedRange("van%d.png", 1, 3)},
        {.text = "Watermelon", .nameFormat = "wav", .picture = "WaterMelon_4.png",
         .frameSeconds = 0.3f,
         .frames = {"WaterMelon_1.png", "WaterMelon_2.png", "WaterMelon_3.png", "WaterMelon_4.png", "WaterMelon_5.png",
                    "WaterMelon_6.png", "WaterMelon_5.png", "WaterMelon_4.png", "WaterMelon_3.png", "WaterMelon_2.png"},
         .at = {568, 505}, .word = {{568, 355}, 0.95f}, .starsOffset = 0},
        {.text = "X-ray", .nameFormat = "mp3", .picture = "xray2.png",
         .frameSeconds = 0.45f, .frames = {"xray1.png", "xray2.png"}, .at = {382, 460}, .word = {{665, 460}, 0.9f}},
        {.text = "Yo Yo", .nameFormat = "mp3", .picture = "yoyo1.png",
         .frameSeconds = 0.45f, .frames = {"yoyo2.png", "yoyo1.png"}},
        {.text = "Zebra", .nameFormat = "wav", .picture = "zebra2.png",
         .frameSeconds = 0.45f, .frames = {"zebra1.png", "zebra2.png"}},
    };
}
// clang-format on

} // namespace

const LetterEntry& letterEntry(int key) {
    // Built once and never changed, so the references handed out stay valid while the program
    // runs.
    static const std::vector<LetterEntry> entries = alphabet();
    // Throws for an index outside 0 to 25; a negative one turns into a huge unsigned index.
    return entries.at(key);
}

} // namespace game
