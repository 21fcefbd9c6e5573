#pragma once

#include "game/app/SceneLayer.h"

/// The endless movements of the animals that are sorted by size, each about the place where the animal is now.
/// `size` is 0 for the medium animal, 1 for the large and 2 for the small.
namespace game::SizeMotion {

void bobInTub(Sprite& duck, int size);
void swingInCage(Sprite& bird, int size);
void swimInBowl(Sprite& fish, int size);

/// This one about a point of the caller's choice.
void swimInPond(Sprite& fish, int size, Vec2 centre);

} // namespace game::SizeMotion
