#pragma once

#include "engine/Geometry.h"

#include <array>

namespace game {

/// A fish either blinks, with lids laid over the eyes that its face has, or glances about with eye balls.
enum class FishEyes { Blink, Glance };

struct FishKind {
    int number;
    engine::Vec2 house; ///< A design point.
    FishEyes eyes;
    float eyeWait;           ///< Before each blink or glance.
    float glanceSeconds = 0; ///< How long a glance is held.
    float mouthX = 74;       ///< On the face.
    const char* closedMouth;
    const char* openMouth;
    float twirlPeriod;
    int headStart = 0;        ///< Periods by which every stay in the basket but the first is shorter.
    engine::Vec2 basketLeast; ///< In the basket's own space, the corner of the area where it may land.
    glm::ivec2 basketSpread;
};

// clang-format off
inline constexpr std::array<FishKind, 6> FishKinds{{
    {.number = 1, .house = {262, 349}, .eyes = FishEyes::Blink, .eyeWait = 0.9f,
     .closedMouth = "Fish_1_Face_Close.png", .openMouth = "Fish_1_Face_Open.png",
     .twirlPeriod = 2.5f, .headStart = 1, .basketLeast = {105, 80}, .basketSpread = {105, 140}},
    {.number = 2, .house = {458, 535}, .eyes = FishEyes::Blink, .eyeWait = 1.2f,
     .closedMouth = "Fish_2_Face_Close.png", .openMouth = "Fish_2_Face_Open.png",
     .twirlPeriod = 2.8f, .basketLeast = {125, 80}, .basketSpread = {85, 190}},
    {.number = 3, .house = {418, 172}, .eyes = FishEyes::Blink, .eyeWait = 1.1f, .mouthX = 70,
     .closedMouth = "Fish_3_Face_Close.png", .openMouth = "Fish_3_Face_Open.png",
     .twirlPeriod = 3.0f, .basketLeast = {105, 140}, .basketSpread = {75, 100}},
    {.number = 4, .house = {575, 325}, .eyes = FishEyes::Glance, .eyeWait = 1.0f, .glanceSeconds = 0.45f,
     .closedMouth = "close_face_1.png", .openMouth = "open_face_1.png",
     .twirlPeriod = 2.2f, .basketLeast = {135, 90}, .basketSpread = {55, 130}},
    {.number = 5, .house = {853, 435}, .eyes = FishEyes::Glance, .eyeWait = 1.3f, .glanceSeconds = 0.55f,
     .closedMouth = "close_face.png", .openMouth = "open_face.png",
     .twirlPeriod = 2.6f, .basketLeast = {205, 80}, .basketSpread = {5, 190}},
    {.number = 6, .house = {795, 225}, .eyes = FishEyes::Glance, .eyeWait = 2.0f, .glanceSeconds = 0.35f,
     .closedMouth = "close_face.png", .openMouth = "open_face.png",
     .twirlPeriod = 3.1f, .basketLeast = {165, 100}, .basketSpread = {5, 150}},
}};
// clang-format on

} // namespace game
