/*
 * Builds a farm scene for a sing-along and swaps its caption as the song goes on. The shared scene
 * code lays out what `Farm` describes and calls `setStage`, which adds the scenery, an empty label
 * and four puppets, then starts the captions. From there a chain of timers takes over: each
 * `Text_Change` writes one row of `Verses` and books the next until the table ends.
 */
#include "game/music/OldmacDonal.h"

#include "game/app/SceneManager.h"
#include "game/music/RhymePuppets.h"

#include <array>

namespace game {
namespace {

constexpr Rhyme Farm{
    .background = "Rymes_2_screen_area.png",
    .song = "Old MacDonald had a farm E I E I O.mp3",
    .banner = {568, 590},
    .next = {{1075, 50}, SceneManager::OnJoney_Joney},
    .previous = {{995, 50}, SceneManager::OnTwinckle_LittleStar},
    .lyrics = {.at = {855, 320}, .size = 30, .wrapWidth = 520, .colour = Black},
    .fan = {.origin = {45, 500}, .step = {85, 0}, .toggleSound = "MenuOpen.mp3"},
};

struct Verse {
    const char* animals;
    const char* article;
    const char* noise;
    int refrainsBefore;
    int refrainsAfter;
    float seconds = 0; ///< Until the song reaches the next verse. The last one stays.
};

constexpr std::array<Verse, 4> Verses{{
    {"ducks", "a", "quack", 1, 1, 20},
    {"pigs", "an", "oink", 0, 2, 25},
    {"sheep", "a", "baa", 0, 1, 25},
    {"chicks", "a", "cluck", 1, 1},
}};

std::string refrains(int count) {
    std::string text;
    for (int n = 0; n < count; ++n) text += "Old MacDonald had a farm\nE-I-E-I-O\n";
    return text;
}

// The last `pop_back` drops the final newline, so the label gets no empty last line. The ducks'
// row gives a refrain, the verse and another refrain; the pigs' row starts at the verse and ends
// with two refrains.
std::string words(const Verse& verse) {
    const std::string once = std::string(verse.article) + ' ' + verse.noise;
    const std::string twice = once + ' ' + verse.noise;
    std::string text = refrains(verse.refrainsBefore);
    text += "And on his farm he had some " + std::string(verse.animals) + "\nE-I-E-I-O\n";
    text += "With " + twice + " here\n";
    text += "And " + twice + " there\n";
    text += "Here " + once + ", there " + once + '\n';
    text += "Everywhere " + twice + '\n';
    text += refrains(verse.refrainsAfter);
    text.pop_back();
    return text;
}

} // namespace

OldmacDonal::OldmacDonal() : RhymeScene(Farm) {}

void OldmacDonal::setStage() {
    // Painted on the backdrop, which stretches, these two would slip from behind the sails and the words.
    RhymeStage->addSprite("Rymes_2_windmill.png", {.at = {262, 400}});
    RhymeStage->addSprite("Rymes_2_signboard.png", {.at = {830, 290}});

    // The sheep and the pig rear up, and their shadows must stay on the grass.
    for (const Vec2 feet : {Vec2(506, 191), Vec2(404, 21)}) RhymeStage->addSprite("Rymes_2_shadow.png", {.at = feet});

    RhymeStage->addSprite("Rymes_2_house_fan_animation.png", {.at = {262, 452}})->run(forever(rotateBy(6, 360)));
    // The label must exist before `Text_Change` writes into it; the empty text is replaced before
    // this method returns.
    addLyrics(*RhymeStage, "");
    Sheep_Animation();
    Cow_Animation();
    Man_Animation();
    Pig_Animation();
    Text_Change();
}

void OldmacDonal::Sheep_Animation() { sheep = Puppet(*RhymeStage, sheepParts()); }
void OldmacDonal::Cow_Animation() { cow = Puppet(*RhymeStage, cowParts()); }
void OldmacDonal::Man_Animation() { farmer = Puppet(*RhymeStage, farmerParts()); }
void OldmacDonal::Pig_Animation() { pig = Puppet(*RhymeStage, pigParts()); }

void OldmacDonal::Text_Change() {
    // The index moves on before the test below, so the fourth row books no timer and its zero
    // seconds are not used. The changes come 20, 45 and 70 seconds after the first verse.
    const Verse& verse = Verses[VerseStep++];
    LyricsLabel->setText(words(verse));
    if (VerseStep < Verses.size()) after(verse.seconds, [this] { Text_Change(); });
}

} // namespace game
