/*
 * Plays the alphabet activity of the play area. It opens with the apple, and a touched key then
 * changes the word, swaps the picture or puppet, makes it jump in and speaks. `showPicture` must
 * run before `jumpIn`, because it sets the place and the `ItemScale` that the jump and the later
 * breathing use.
 */
#include "game/laptop/Keyboards.h"
#include "game/laptop/LetterEntry.h"
#include "game/laptop/PlayArea.h"

namespace game {

void PlayArea::startAlphabet() {
    // The apple has a plain picture, not a puppet, so its `picture` can be used without a test.
    const LetterEntry& apple = letterEntry(0);
    PictureSprite->setPicture(apple.picture);
    PictureSprite->setPose({.at = GetPositionMin(apple.at), .scale = apple.size * MinScale});
    WordLabel->position = GetPositionMin(apple.word.at);
    WordLabel->visible = true;
    useLetterKeyboard();
}

void PlayArea::touchAlphabet() {
    const auto key = pressTouchedKey();
    if (!key) return;

    const LetterEntry& entry = letterEntry(*key);
    WordLabel->setText(entry.text);
    WordLabel->position = GetPositionMin(entry.word.at);
    WordLabel->scale = entry.word.size * MinScale;
    showPicture(entry);
    jumpIn(entry);

    const std::string letter = letterOfKey(*key) + std::string(".mp3");
    const std::string name = numbered("Alphabet_name_%d_Name.", *key + 1) + entry.nameFormat;
    run(sequence(wait(0.15f), playSound(letter), wait(0.65f), playSound("Four.mp3"), wait(0.65f), playSound(name)));
}

void PlayArea::showPicture(const LetterEntry& entry) {
    // Ends the last letter's frame loop and any breathing still waiting to start, which would
    // otherwise act on the new picture.
    PictureSprite->stopActions();
    PictureSprite->removeChildren();
    PictureSprite->position = GetPositionMin(entry.at);
    // For a puppet the sprite itself turns transparent, and its parts are what is seen.
    PictureSprite->opacity = entry.puppet ? 0 : 255;
    if (entry.puppet) {
        const AlphabetPuppet table = entry.puppet();
        PictureSprite->setPicture(table.whole);
        const Puppet puppet(*PictureSprite, table.parts);
        ItemScale = table.restScale * MinScale;
    } else {
        PictureSprite->setPicture(entry.picture);
        if (!entry.frames.empty()) PictureSprite->run(forever(frames(entry.frameSeconds, entry.frames)));
        ItemScale = entry.size * MinScale;
    }
}

void PlayArea::jumpIn(const LetterEntry& entry) {
    const Vec2 place = PictureSprite->position;
    PictureSprite->scale = 0;
    PictureSprite->run(together(jumpTo(0.7f, place, 40, 1), scaleTo(0.7f, ItemScale)));
    // Waits out the 0.7 seconds of the jump, so that breathing and growing do not both set the
    // scale. The default 0.1 starts it at 0.8 seconds, the ice cream's 0.95 at 1.65.
    if (entry.breathesAfter)
        PictureSprite->run(sequence(wait(0.7f + *entry.breathesAfter), call([this] { MainSPAnimation(); })));
    CallPartical(place + Vec2(entry.starsOffset, 0), "comp_star.plist");
}

void PlayArea::MainSPAnimation() { PictureSprite->run(SquashLoop(ItemScale, 1.3f)); }

} // namespace game
