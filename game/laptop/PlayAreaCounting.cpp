/*
 * Runs the counting rounds: CountTarget copies of one picture appear, and the key with that number
 * ends the round. CountRandom resets the objects, draws a target and grows its objects into view
 * with touch off. After that touchCounting handles the answer on the keys and the numbering of
 * tapped objects separately, so a child may answer without tapping any. ItemScale is set for each
 * round, and count bases the pulse of a tapped object on it.
 */
#include "game/app/CommanClass.h"
#include "game/laptop/Keyboards.h"
#include "game/laptop/PlayArea.h"

namespace game {
namespace {

enum CountState { Uncounted = 1, Counted = 2 };

// The layouts refer to these by position, so a picture inserted in the middle would shift their
// ranges.
constexpr const char* CountPictures[]{
    "Birds_5.png",   "Birds_8.png",     "Cloths_1.png",     "Cloths_4.png",   "Flowers_2.png",
    "Flowers_3.png", "Fruit_New_1.png", "Fruit_New_11.png", "Insects_10.png", "Fruit_New_5.png",
    "Insects_8.png", "Cloths_5.png",    "Birds_4.png",
};

struct CountLayout {
    int firstPicture; ///< The round's picture is drawn from these, counted from 1.
    int lastPicture;
    float size;
    // The counts that open the rows add up to the number of objects: 3 + 4 for seven, 4 + 4 + 4
    // for twelve.
    std::array<Row, 3> rows;
};

/// For one object, for two, and so on.
constexpr CountLayout CountLayouts[]{
    {13, 13, 0.55f, {{{1, {568, 470}}}}},
    {13, 13, 0.5f, {{{2, {438, 470}, 260}}}},
    {9, 13, 0.325f, {{{2, {440, 525}, 260}, {1, {560, 415}}}}},
    {8, 11, 0.325f, {{{2, {380, 520}, 250}, {2, {510, 420}, 250}}}},
    {7, 10, 0.275f, {{{3, {335, 530}, 205}, {2, {450, 400}, 205}}}},
    {7, 10, 0.27f, {{{3, {335, 530}, 170}, {3, {425, 400}, 170}}}},
    {6, 9, 0.25f, {{{3, {400, 545}, 170}, {4, {355, 405}, 140}}}},
    {4, 6, 0.24f, {{{4, {325, 540}, 140}, {4, {355, 395}, 140}}}},
    {2, 4, 0.235f, {{{5, {325, 540}, 120}, {4, {375, 395}, 120}}}},
    {2, 4, 0.235f, {{{5, {325, 540}, 118}, {5, {330, 395}, 118}}}},
    {1, 3, 0.2f, {{{4, {325, 550}, 140}, {4, {390, 465}, 140}, {3, {325, 380}, 140}}}},
    {1, 3, 0.2f, {{{4, {325, 550}, 140}, {4, {390, 465}, 140}, {4, {325, 380}, 140}}}},
};

const char* drawPicture(const CountLayout& layout) {
    const int choices = layout.lastPicture - layout.firstPicture + 1;
    // The range 9 to 13 has five choices, at the indices 8 to 12. The range 13 to 13 has one, at
    // index 12.
    return CountPictures[layout.firstPicture - 1 + (choices > 1 ? randomBelow(choices) : 0)];
}

} // namespace

void PlayArea::startCounting() {
    TracingButton->visible = true;
    PictureSprite->visible = false;
    useNumberKeyboard();
    CountRandom();
}

void PlayArea::CountRandom() {
    CountTarget = CountHistory.drawFromOne();
    CountTapped = 0;
    // Covers the objects that the new round leaves out, too. Removing the children takes off the
    // last round's number badges.
    for (const Ref<Sprite>& object : CountObjects) {
        object->stopActions();
        object->removeChildren();
        object->visible = false;
        object->tag = Uncounted;
    }

    const CountLayout& layout = CountLayouts[CountTarget - 1];
    const char* picture = drawPicture(layout);
    ItemScale = layout.size * MinScale;
    for (int index = 0; const Vec2 point : pointsOf(layout.rows)) {
        Sprite& object = *CountObjects[index++];
        object.setPicture(picture);
        object.scale = 0;
        object.position = GetPositionMin(point);
        object.run(sequence(show(), scaleTo(0.3f, ItemScale)));
    }

    TouchEnable(false);
    // The first object can carry this timer because even a round of one uses it. The wait matches
    // the 0.3 s in which the objects grow.
    CountObjects.front()->run(sequence(wait(0.3f), call([this] { TouchEnable(true); })));
}

void PlayArea::touchCounting() {
    if (const auto key = pressTouchedKey()) {
        if (*key + 1 == CountTarget) {
            CommanClass::OnRandomSound();
            after(1.2f, [this] { CountRandom(); });
        } else {
            CallSound("SorryYouAreWrong.mp3");
        }
    }
    for (const Ref<Sprite>& object : CountObjects)
        if (object->visible && object->tag == Uncounted && touched(object)) count(*object);
}

void PlayArea::count(Sprite& object) {
    object.run(pressPulse(ItemScale, 0.9f));
    // Keeps a second tap from counting the same object again until CountRandom resets the tag.
    object.tag = Counted;
    ++CountTapped;

    const Ref<Sprite> badge = object.addSprite("Count_Number.png", {.at = {445, 445}, .scale = 1.5f});
    // From 10 on the number has two digits and is drawn smaller.
    badge->add<Label>({.at = {52, 50}, .scale = CountTapped < 10 ? 1 : 0.8f, .tint = Black, .z = 1},
                      std::to_string(CountTapped), Font{"Arial-RoundedExtraBold.ttf", 75});
    CallSound(numbered("Number_name_%d.wav.mp3", CountTapped));
}

} // namespace game
