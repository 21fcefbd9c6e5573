#pragma once

#include "engine/Geometry.h"

#include <array>

namespace game::PictureHalves {

inline constexpr int PairCount = 6;

/// A mask that covers one half of a box.
struct Half {
    const char* mask;
    bool flippedX = false;
    bool flippedY = false;
};

inline constexpr Half Left{.mask = "JointPicture_Box_1.png"};
inline constexpr Half Right{.mask = "JointPicture_Box_1.png", .flippedX = true};
inline constexpr Half Top{.mask = "JointPicture_Box_2.png"};
inline constexpr Half Bottom{.mask = "JointPicture_Box_2.png", .flippedY = true};

/// The pictures that one box draws from, and how they are halved.
struct Category {
    const char* pictures;
    int pictureCount;
    Half onBoard;
    Half inTray;
    float boardScale = 0.45f;
    float trayScale = 0.45f;      ///< Also that of the picture once it is whole.
    bool joinsAtBoxScale = false; ///< The whole picture starts at its box's scale, not at its own.
};

inline constexpr Category Call_Bird{.pictures = "Birds_%d.png", .pictureCount = 14, .onBoard = Left, .inTray = Right};
inline constexpr Category Call_Cloth{.pictures = "Cloths_%d.png", .pictureCount = 11, .onBoard = Right, .inTray = Left};
inline constexpr Category Call_Flower{
    .pictures = "Flowers_%d.png", .pictureCount = 10, .onBoard = Bottom, .inTray = Top};
inline constexpr Category Call_Fruit{
    .pictures = "Fruit_New_%d.png", .pictureCount = 11, .onBoard = Top, .inTray = Bottom};
inline constexpr Category Call_Insect{
    .pictures = "Insects_%d.png", .pictureCount = 14, .onBoard = Right, .inTray = Left};
inline constexpr Category Call_Shape{.pictures = "shape_animate_%d.png",
                                     .pictureCount = 13,
                                     .onBoard = Left,
                                     .inTray = Right,
                                     .boardScale = 1.1f,
                                     .trayScale = 1,
                                     .joinsAtBoxScale = true};

/// Of boxes 1 to 6.
inline constexpr std::array<Category, PairCount> Categories{Call_Bird,  Call_Cloth,  Call_Flower,
                                                            Call_Fruit, Call_Insect, Call_Shape};

/// In design points.
inline constexpr std::array<engine::Vec2, PairCount> GridCells{
    {{228, 530}, {568, 530}, {908, 530}, {228, 300}, {568, 300}, {908, 300}}};

/// In the tray's space.
inline constexpr std::array<engine::Vec2, PairCount> TraySlots{
    {{100, 85}, {250, 85}, {400, 85}, {550, 85}, {700, 85}, {850, 85}}};

/// The number, from 1, of the box on each grid cell and of the piece on each tray slot.
struct TrayLayout {
    std::array<int, PairCount> boxes;
    std::array<int, PairCount> pieces;
};

inline constexpr std::array<TrayLayout, 6> TrayLayouts{{
    {.boxes = {1, 2, 3, 4, 5, 6}, .pieces = {1, 2, 3, 4, 5, 6}},
    {.boxes = {3, 2, 1, 6, 4, 5}, .pieces = {6, 4, 2, 1, 3, 5}},
    {.boxes = {2, 1, 3, 5, 4, 6}, .pieces = {3, 5, 1, 4, 6, 2}},
    {.boxes = {3, 1, 2, 6, 4, 5}, .pieces = {2, 4, 6, 1, 3, 5}},
    {.boxes = {6, 4, 5, 1, 3, 2}, .pieces = {2, 3, 1, 5, 4, 6}},
    {.boxes = {5, 6, 4, 2, 1, 3}, .pieces = {3, 5, 2, 4, 6, 1}},
}};

} // namespace game::PictureHalves
