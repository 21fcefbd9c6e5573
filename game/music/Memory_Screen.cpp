/*
 * Runs one deal of a pairs game, from dealing to the next level. LoadAll dresses and places the
 * cards, shows them for 1.8 seconds and has All_Hide cover them. A touch opens a card, and lifting
 * the finger after the second one judges the two in match or mismatch. Each card's state lives in
 * the opacity of its body, and touch is switched off while cards are shown or judged. When all
 * dealt cards are matched, Completed_Call moves Memory_Level on and the scene is opened again.
 */
#include "game/music/Memory_Screen.h"

#include "engine/Stage.h"
#include "game/app/CommanClass.h"
#include "game/app/SceneManager.h"
#include "game/music/MemoryLevels.h"

#include <algorithm>

namespace game {
namespace {

constexpr int LevelCount = 3;
constexpr int ThemeCount = 3;
// Far outside the box. Cards that are not dealt stay here, which matters because All_Hide marks
// them face down too and TouchOnSprite tests them like the rest.
constexpr Vec2 ParkingPoint{2000, 5000};
constexpr Vec2 CardCentre{104, 108};
// Seconds for one half of a flip. All_Hide and Close_Call give touch back after this time, when
// the sides swap.
constexpr float HalfFlip = 0.25f;

/// A stored theme moves on with each first level. With none stored, the cards always wear the first.
int cardTheme(int levelNumber) {
    int theme = stage().settings.getInt("MemoryTheam");
    // A value out of range also falls back to the first theme, and nothing is stored.
    if (theme < 1 || theme > ThemeCount) return 1;
    if (levelNumber == 1) {
        // Goes 1, 2, 3 and back to 1, as 3 % 3 + 1 = 1.
        theme = theme % ThemeCount + 1;
        stage().settings.setInt("MemoryTheam", theme);
    }
    return theme;
}

} // namespace

bool Memory_Screen::setUp() {
    Background = addBackdrop("MemoryGame_bg.png");
    HomeButton = addHomeButton(100);
    TitleBoard = place("MemoryGame_Text.png", {205, 515});
    CardBox = place("MemoryGame_Big_Box.png", {695, 320});
    for (Card& card : Cards) {
        card.body = CardBox->addSprite("MemoryGame_BoxWhite.png", {.at = ParkingPoint});
        card.face = card.body->addSprite("MemoryGame_Questionmark.png", {.at = CardCentre});
        card.cover = card.body->addSprite("MemoryGame_Questionmark.png", {.at = CardCentre, .visible = false});
    }
    LoadAll();

    playBackgroundMusic("BGSound_FishToy.mp3");
    InterstitialGate();
    return true;
}

void Memory_Screen::LoadAll() {
    // Keeps the number within 1 to 3, as memoryLevel throws on others.
    levelNumber = std::clamp(Memory_Level, 1, LevelCount);
    const int theme = cardTheme(levelNumber);
    for (const Card& card : Cards) {
        card.body->scale = level().CardScale;
        card.body->visible = false;
        card.body->setPicture(numbered("Memorie_Match_Game_T_%d_C_2.png", theme));
        card.cover->setPicture(numbered("Memorie_Match_Game_T_%d_C_1.png", theme));
    }
    TouchEnable(false);
    Load_All_Call();
    after(1.8f, [this] { All_Hide(); });
}

void Memory_Screen::Load_All_Call() {
    const int set = arr_Load.draw();
    // A copy, because the first picture may be replaced below and the level's own set must not
    // change.
    std::vector<int> objects = level().objectSets.at(set);

    // Seven sets of two would leave the first level without the fifteenth picture.
    if (levelNumber == 1 && set == 6 && randomBelow(2) == 1) objects.front() = 15;

    // The length of the set decides how many pairs are dealt. On level 1 it is 2, so cards 0, 4, 1
    // and 5 become visible and the other eight stay hidden.
    for (std::size_t pair = 0; pair < objects.size(); ++pair) {
        for (const int card : CardPairs[pair]) {
            Cards[card].body->visible = true;
            Cards[card].face->setPicture(numbered("Memorie_Match_Game_Object_%d.png", objects[pair]));
        }
    }
    // Comes last because it places just the cards made visible above.
    Set_Position_Call();
}

// Each dealt card draws its own slot, so the history must not repeat one within a deal, or two
// cards would lie on top of each other.
void Memory_Screen::Set_Position_Call() {
    for (const Card& card : Cards)
        if (card.body->visible) card.body->position = level().CardSlots.at(level().slotHistory.draw());
}

void Memory_Screen::All_Hide() {
    for (const Card& card : Cards) flip(card, CardState::FaceDown);
    after(HalfFlip, [this] { TouchEnable(true); });
}

void Memory_Screen::TouchOnSprite() {
    if (touched(HomeButton)) {
        CallSound(ToolClick);
        SceneManager::OnChooseBunch();
    }
    // A third card cannot be opened while the finger is still down on the second.
    if (TurnStage == Turn::TwoCards) return;

    for (const int card : cardsThatAre(CardState::FaceDown)) {
        if (!touched(Cards[card].body)) continue;
        CallSound("FlipCard.mp3");
        TurnStage = TurnStage == Turn::NoCard ? Turn::OneCard : Turn::TwoCards;
        Open_Call(card);
        // One touch opens one card at most.
        return;
    }
}

void Memory_Screen::onTouchEnded(const Touch&) {
    // Lifting the finger after the first card changes nothing; the turn waits for the second.
    if (TurnStage != Turn::TwoCards) return;
    TurnStage = Turn::NoCard;
    // Touch comes back after 0.9 seconds for a match and after 2.05 + 0.25 = 2.3 for a mismatch.
    TouchEnable(false);

    // The numbers come in rising order, and CardPairs lists the lower one first. Cards 5 and 1
    // therefore give {1, 5} whichever was opened first, and a plain comparison is enough.
    const std::vector<int> open = cardsThatAre(CardState::Open);
    if (std::ranges::count(CardPairs, std::array{open.front(), open.back()}) > 0)
        match(open.front(), open.back());
    else
        mismatch(open.front(), open.back());
}

void Memory_Screen::flip(const Card& card, CardState to) const {
    // Runs later and holds the card by reference, so flip must be given an element of Cards and
    // not a temporary.
    const auto swapSides = [&card, faceUp = to == CardState::Open] {
        card.face->visible = faceUp;
        card.cover->visible = !faceUp;
    };
    const float size = level().CardScale;
    // Set before the animation, so the card counts as turned at once.
    card.setState(to);
    card.body->stopActions();
    card.body->rotation = 0;
    // The card narrows to nothing, swaps its sides while it cannot be seen, and widens again.
    card.body->run(sequence(scaleTo(HalfFlip, {0, size}), call(swapSides), scaleTo(HalfFlip, size)));
}

void Memory_Screen::Open_Call(int card) { flip(Cards[card], CardState::Open); }

void Memory_Screen::Close_Call(int card1, int card2) {
    for (const int card : {card1, card2}) flip(Cards[card], CardState::FaceDown);
    after(HalfFlip, [this] { TouchEnable(true); });
}

void Memory_Screen::match(int card1, int card2) {
    const float size = level().CardScale;
    for (const int card : {card1, card2}) {
        Cards[card].setState(CardState::Matched);
        Cards[card].body->run(sequence(wait(0.4f), pressPulse(size, 0.9f, 0.25f)));
        // The body's position is in the space of CardBox, and so the burst is added there.
        CallPartical_Life(Cards[card].body->position, "dec.plist");
    }
    CallSound("fix_success.mp3");
    after(0.65f, RandomSound);
    after(0.9f, [this] {
        // Must come before Completed_Call, which switches touch off again when the deal is
        // finished.
        TouchEnable(true);
        Completed_Call();
    });
}

void Memory_Screen::mismatch(int card1, int card2) {
    stage().vibrate(0.15f);
    for (const int card : {card1, card2})
        Cards[card].body->run(sequence(wait(0.25f), rotateBy(0.15f, -10), rotateBy(0.15f, 10)));
    after(0.35f, [] { CallSound("C_sound1.mp3"); });
    // Leaves the two pictures in view for a while before they are covered.
    after(2.05f, [this, card1, card2] { Close_Call(card1, card2); });
}

void Memory_Screen::Completed_Call() {
    // Level 1 has 4 slots, so it ends with the second pair.
    if (cardsThatAre(CardState::Matched).size() < level().CardSlots.size()) return;
    // Level 3 leads back to 1. The new screen reads this value in LoadAll.
    Memory_Level = levelNumber % LevelCount + 1;
    TouchEnable(false);
    CallPartical(GetPositionMin({700, 320}), "particle_MemoryComp.plist");
    run(sequence(wait(level().secondsToCheer), playSound("cheer_star.mp3"), wait(level().secondsOfCheer),
                 call(Completed_Call_1)));
}

void Memory_Screen::Completed_Call_1() { SceneManager::OnMemory_Screen(); }

void Memory_Screen::RandomSound() { CommanClass::OnRandomSound(); }

void Memory_Screen::CallPartical(Vec2 point, const std::string& file) {
    burst(*this, file, {.at = point, .scale = MinScale, .z = 50}, 3);
}

void Memory_Screen::CallPartical_Life(Vec2 point, const std::string& file) {
    burst(*CardBox, file, {.at = point, .scale = 1.5f}, 2.1f);
}

std::vector<int> Memory_Screen::cardsThatAre(CardState state) const {
    std::vector<int> numbers;
    for (int card = 0; card < std::ssize(Cards); ++card)
        if (Cards[card].state() == state) numbers.push_back(card);
    return numbers;
}

const MemoryLevel& Memory_Screen::level() const { return memoryLevel(levelNumber); }

} // namespace game
