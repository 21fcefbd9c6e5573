#pragma once

#include "engine/scene/Label.h"
#include "game/app/NoRepeatHistory.h"
#include "game/laptop/LaptopBoard.h"

#include <array>

namespace game {

struct LetterEntry;

/// The values of `Level_Index` that the board knows. With any other it is bare, and its keys are dead.
enum class PlayAreaMode { Alphabet = 1, Words = 3, Counting = 5 };

/// Three activities on one laptop. Each has a source file of its own.
class PlayArea : public LaptopBoard {
    static constexpr int MostObjects = 12;

    bool setUp() override;
    void addScreenContents();
    void useLetterKeyboard();
    void useNumberKeyboard();

    void TouchOnSprite() override;
    void onTouchEnded(const Touch& touch) override;

    void End_Call();

    /// Bursts a little below the point.
    void CallPartical(Vec2 point, const std::string& definition);

    // The alphabet: a key shows and speaks its letter's word.
    void startAlphabet();
    void touchAlphabet();
    void showPicture(const LetterEntry& entry);
    void jumpIn(const LetterEntry& entry);
    void MainSPAnimation();

    // The words: type the missing letters.
    void startWords();
    void FillBlankAlphabet();
    void touchWords();
    void finishWord();
    Vec2 screenPlace(Vec2 design) const;

    // Counting: how many things are there?
    void startCounting();
    void CountRandom();
    void touchCounting();
    void count(Sprite& object);

    Ref<Sprite> TracingButton, PictureSprite;
    Ref<Label> WordLabel, BlankLabel1, BlankLabel2;
    float ItemScale = 0; ///< At which the picture, or each counting object, rests.

    int FillWordNumber = 0; ///< Counts down; 0 when no word is left.
    bool SecondLetterPending = false;

    std::array<Ref<Sprite>, MostObjects> CountObjects;
    NoRepeatHistory CountHistory{MostObjects};
    int CountTarget = 0;
    int CountTapped = 0;
};

} // namespace game
