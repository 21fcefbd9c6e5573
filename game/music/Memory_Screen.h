/*
 * Declares the memory game's screen, its twelve cards and the steps of a turn. A card is three
 * sprites with no state field of its own, and TurnStage counts the cards opened in the current
 * turn.
 */
#pragma once

#include "game/app/SceneLayer.h"

#include <array>

namespace game {

struct MemoryLevel;

/// One deal of the memory game: the cards are shown for a moment, then turned up two at a time to find the pairs.
class Memory_Screen : public SceneLayer {
private:
    // The values are opacities, so close to 255 that the eye sees no difference. Nothing else may
    // fade a card's body, or its state would be lost or match none of these.
    enum class CardState { FaceDown = 255, Open = 254, Matched = 253 };
    enum class Turn { NoCard = 1, OneCard, TwoCards };

    struct Card {
        Ref<Sprite> body;
        Ref<Sprite> face;
        Ref<Sprite> cover;

        CardState state() const { return static_cast<CardState>(body->opacity); }
        void setState(CardState state) const { body->opacity = static_cast<int>(state); }
    };

    bool setUp() override;
    void TouchOnSprite() override;
    void onTouchEnded(const Touch& touch) override;

    void LoadAll();
    void Load_All_Call();
    void Set_Position_Call();
    void All_Hide();

    void flip(const Card& card, CardState to) const;
    void Open_Call(int card);
    void Close_Call(int card1, int card2);
    void match(int card1, int card2);
    void mismatch(int card1, int card2);
    void Completed_Call();
    static void Completed_Call_1();
    static void RandomSound();

    void CallPartical(Vec2 point, const std::string& file);
    void CallPartical_Life(Vec2 point, const std::string& file);

    std::vector<int> cardsThatAre(CardState state) const;
    const MemoryLevel& level() const;

    Ref<Sprite> Background;
    Ref<Sprite> HomeButton;
    Ref<Sprite> TitleBoard;
    Ref<Sprite> CardBox;
    // CardPairs uses the indices 0 to 11, so the size must cover them.
    std::array<Card, 12> Cards;
    int levelNumber = 1;
    Turn TurnStage = Turn::NoCard;
};

} // namespace game
