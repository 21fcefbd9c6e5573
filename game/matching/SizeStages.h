#pragma once

#include "game/app/Basics.h"

#include <array>

namespace game {

enum class SizeTheme { Dogs, Ducks, Stars, Birds, Fish };

/// A height above a home's foot: a part that grows with the sprites, and a part in window pixels that does not.
struct Lift {
    float scaled = 0;
    float pixels = 0;
};

/// An animal and its home. Places are design points of their feet; scales are factors of `MinScale`.
struct SizePair {
    Vec2 home;
    float homeScale;
    Vec2 start;
    float scale;
    Lift target;
    Lift settled;
    float settledScale;
};

struct SizeStage {
    SizeTheme theme;
    const char* background = "SortedBySize_Duck_Bg.png";
    const char* home;
    const char* front = nullptr; ///< The part of the home that lies over its animal.
    const char* animal;
    const char* sound = nullptr; ///< Of an animal coming home; without one the child is praised.
    int animalZ = 0;
    int frontZ = 0;
    std::array<SizePair, 3> pairs; ///< Medium, large, small.
};

inline constexpr SizeStage SizeStages[]{
    {.theme = SizeTheme::Dogs,
     .home = "SortedBySize_Dog_House.png",
     .animal = "SortedBySize_Dog.png",
     .sound = "dog_Voice.mp3",
     .pairs = {{{{305, 360}, 1, {336, 10}, 0.8f, {.pixels = 50}, {8}, 0.38f},
                {{568, 360}, 1.25f, {568, 10}, 1, {.pixels = 70}, {10}, 0.5f},
                {{830, 360}, 0.925f, {800, 10}, 0.6f, {.pixels = 40}, {10}, 0.35f}}}},
    {.theme = SizeTheme::Ducks,
     .home = "SortedBySize_Duck_Bathtub.png",
     .animal = "SortedBySize_Duck.png",
     .sound = "water_in_DropObject.mp3",
     .animalZ = 1,
     .pairs = {{{{305, 310}, 0.9f, {336, 25}, 0.8f, {.pixels = 110}, {85}, 0.4f},
                {{568, 310}, 1.125f, {568, 25}, 1, {.pixels = 130}, {105}, 0.5f},
                {{830, 310}, 0.83f, {800, 25}, 0.6f, {.pixels = 120}, {80}, 0.36f}}}},
    {.theme = SizeTheme::Stars,
     .home = "SortedBySize_Star_bucket.png",
     .front = "SortedBySize_Star_bucketUp1.png",
     .animal = "SortedBySize_Star.png",
     .animalZ = 3,
     .frontZ = 2,
     .pairs = {{{{305, 310}, 0.9f, {336, 25}, 0.8f, {.pixels = 140}, {85, 80}, 0.5f},
                {{568, 310}, 1.25f * 0.9f, {568, 25}, 1, {.pixels = 170}, {105, 80}, 0.6f},
                {{830, 310}, 0.925f * 0.9f, {800, 25}, 0.6f, {.pixels = 160}, {75, 80}, 0.42f}}}},
    {.theme = SizeTheme::Birds,
     .home = "SortedBySize_Bird_CageUp1.png",
     .front = "SortedBySize_Bird_CageDown.png",
     .animal = "SortedBySize_Bird.png",
     .animalZ = 3,
     .frontZ = 2,
     .pairs = {{{{305, 310}, 0.8f, {336, 10}, 0.72f, {110}, {125}, 0.9f},
                {{568, 310}, 1.25f * 0.8f, {568, 10}, 0.9f, {140}, {145}, 1.05f},
                {{830, 310}, 0.925f * 0.8f, {800, 10}, 0.55f, {130}, {110}, 0.8f}}}},
    {.theme = SizeTheme::Fish,
     .background = "SortedBySize_FishBg.png",
     .home = "SortedBySize_FishBowl.png",
     .front = "SortedBySize_FishBowlUP1.png",
     .animal = "SortedBySize_Fish_Fish.png",
     .sound = "water_in_DropObject.mp3",
     .animalZ = 2,
     .frontZ = 3,
     .pairs = {{{{305, 340}, 0.8f, {306, 75}, 0.72f, {180}, {130}, 0.6f},
                {{568, 355}, 1.25f * 0.8f, {568, 65}, 0.9f, {230}, {160}, 0.75f},
                {{830, 340}, 0.925f * 0.8f, {830, 75}, 0.54f, {185}, {120}, 0.5f}}}},
};

} // namespace game
