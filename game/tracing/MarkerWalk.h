#pragma once

#include "game/app/SceneLayer.h"
#include "game/tracing/LetterItems.h"

namespace game {

/// A letter's markers, which are passed strictly in order, and the pencil that leads from one stroke to the next.
/// Points are the board's.
class MarkerWalk {
public:
    /// A passed marker hops `hop` units to the left.
    void addTo(Node& board, float hop);

    /// Lays out a letter from 1 (A) to 26 (Z) afresh, with the pencil on its first marker.
    void Show_Object_Call(int letter);

    bool startContains(Vec2 point) const { return LetterMarker.front()->contains(point); }

    /// Takes the pencil to the probe, and passes the active marker if the probe meets it.
    void follow(const Node& probe);
    bool done() const { return passedCount == item->markers.size(); }

    /// Takes the pencil to the next stroke if one has just vanished.
    void handOver();
    void hidePencil();

private:
    void pass(Sprite& marker);
    void wobblePencilAt(Vec2 point);
    void restPencilAt(Vec2 point);

    const LetterItem* item = nullptr;
    std::size_t passedCount = 0;
    float hopWidth = 0;
    std::array<Ref<Sprite>, 18> LetterMarker;
    Ref<Sprite> TracePencil;
};

} // namespace game
