#pragma once

#include "game/app/SceneLayer.h"
#include "game/matching/DragLayer.h"
#include "game/puzzles/FishKinds.h"

namespace game {

/// One fish in its house in the tub. It goes from there to the hook, to the basket, and by itself back to the tub.
class Fish : public Sprite {
public:
    explicit Fish(const FishKind& which);
    void addCatchBox(SceneLayer& screen);

    /// Opens the mouth, and starts its cycle and the twirls.
    void wake();

    /// Whether the fish is at home, still and open-mouthed, with the hook at its mouth.
    bool bites(const Node& hookProbe) const;

    /// Leaves the tub. Returns a likeness of the fish, hung head up on the rod.
    Ref<Sprite> hangOn(Node& rod);

    /// Leaves a sleeping likeness in the basket.
    void landIn(Node& basket);

private:
    enum class Place { Tub = 1, Hook = 2, Basket = 3 };
    enum class MouthState { Closed = 1, Open = 2 };
    enum class HouseState { Twirling = 1, Resting = 2 };

    void Face_Animation();
    void Static_Animation();
    void twirl(const Action& halfway);

    const FishKind& kind;
    Ref<Sprite> Face, Mouth;
    DropTarget CatchBox;
    Place place = Place::Tub;
    MouthState mouth = MouthState::Closed;
    HouseState house = HouseState::Resting;
    int periodsInBasket = 0;
};

} // namespace game
