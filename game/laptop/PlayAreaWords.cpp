/*
 * Goes through FillWords one word at a time, each with a picture and one or two blanks for the
 * letter keys to fill. FillBlankAlphabet sets up a word, touchWords checks a key against the blank
 * that is due, and finishWord moves on after a pause. FillWordNumber counts down from WordCount,
 * and at 0 no word is left. SecondLetterPending tells which blank is due.
 */
#include "game/app/CommanClass.h"
#include "game/app/Progress.h"
#include "game/laptop/FillWord.h"
#include "game/laptop/Keyboards.h"
#include "game/laptop/PlayArea.h"

#include <cctype>

namespace game {
namespace {

constexpr int WordCount = std::size(FillWords);

/// How far up a line of our lettering its baseline runs.
constexpr float Baseline = 0.25f / 1.15f;

// The numbers run against the table: WordCount gives its first entry and 1 its last. 0 would lie
// past the end.
const FillWord& wordNumbered(int number) { return FillWords[WordCount - number]; }

/// Stands the letter on the word's baseline, in the middle of the word's character at that index.
void placeOnBlank(Label& letter, const Label& word, std::size_t index) {
    // If the text up to and including the blank is 200 wide and a blank is 40, the letter's middle
    // lies at 200 - 40 / 2 = 180.
    const float blankEnd = word.font().measure(word.text().substr(0, index + 1)).x;
    const float blankWidth = word.font().measure("_").x;
    letter.anchor = {0.5f, Baseline};
    letter.position = word.toWindow({blankEnd - blankWidth / 2, Baseline * word.size().y});
}

void popUp(Label& label, char letter, float scale) {
    label.setText({letter});
    // Without this, a pop-up still growing from an earlier key would go on changing the scale.
    label.stopActions();
    label.scale = 0;
    label.run(sequence(show(), scaleTo(0.3f, scale)));
}

} // namespace

void PlayArea::startWords() {
    FillWordNumber = WordCount;
    FillBlankAlphabet();
}

/// Centred, so that a picture stays beside its word, but as high as the laptop's screen, which stretches.
Vec2 PlayArea::screenPlace(Vec2 design) const { return {centred(design).x, GetPositionMin(design).y}; }

void PlayArea::FillBlankAlphabet() {
    TouchEnable(true);
    Level_Index = static_cast<int>(PlayAreaMode::Words);
    useLetterKeyboard();

    const FillWord& word = wordNumbered(FillWordNumber);
    PictureSprite->setPicture(word.picture);
    PictureSprite->position = screenPlace({word.pictureX, 460});
    if (word.pictureSize > 0) PictureSprite->scale = word.pictureSize * MinScale;

    WordLabel->setText(std::string(word.text));
    WordLabel->position = screenPlace(word.wordAt);
    WordLabel->visible = true;
    if (word.wordSize > 0) WordLabel->scale = word.wordSize * MinScale;

    BlankLabel1->visible = BlankLabel2->visible = false;
    // Depends on the word's text, place and scale, which are set above. With a single blank both
    // searches find the same character.
    placeOnBlank(*BlankLabel1, *WordLabel, word.text.find('_'));
    placeOnBlank(*BlankLabel2, *WordLabel, word.text.rfind('_'));
}

void PlayArea::touchWords() {
    if (FillWordNumber == 0) return;
    const auto key = pressTouchedKey();
    if (!key) return;

    const FillWord& word = wordNumbered(FillWordNumber);
    const char missing = SecondLetterPending ? word.letters.back() : word.letters.front();
    Label& blank = SecondLetterPending ? *BlankLabel2 : *BlankLabel1;
    if (letterOfKey(*key) != std::tolower(missing)) {
        CallSound("SorryYouAreWrong.mp3");
        popUp(blank, letterOfKey(*key), MinScale);
        return;
    }

    CommanClass::OnRandomSound();
    popUp(blank, missing, word.letterSize * MinScale);
    after(0.5f, [this] { End_Call(); });
    // True only after the first of two letters. A single letter, or the second of two, makes it
    // false and ends the word.
    SecondLetterPending = !SecondLetterPending && word.letters.size() == 2;
    if (!SecondLetterPending) finishWord();
}

void PlayArea::finishWord() {
    if (--FillWordNumber > 0) {
        // FillWordNumber already means the next word while the old one is still on show, so keys
        // must wait until FillBlankAlphabet turns touch on again.
        TouchEnable(false);
        after(2, [this] { FillBlankAlphabet(); });
    } else {
        after(1.1f, [this] { CallPartical(PictureSprite->position + Vec2(150, 0), "Glitter.plist"); });
    }
}

} // namespace game
