/*
 * Holds the data from which the puzzle screen builds its ten vehicles: pictures, places,
 * interchangeable parts and how each one leaves. The screen finds a row by taking 1 from the
 * vehicle number, so the rows must stand in the order of VehicleNumber. Within a vehicle, the
 * position in parts is the number that WheelSet, WheelSpin and the screen's own lists use for a
 * part and its slot.
 */
#pragma once

#include "game/app/Basics.h"

#include <array>

namespace game {

// Most rows fill the fields by position, so a field added between others would shift their values.
// A row that needs just a late field names its fields, in the order of declaration, as the dump
// truck's second part does.
struct VehiclePart {
    std::string picture;
    // Applies in the panel alone; the dragged copy and the filled slot ignore it. The table runs
    // from 0.28125 to 1.5.
    float panelScale;
    float panelRotation;
    Vec2 slot; ///< In the silhouette's space.
    // Order among the slots of one vehicle. The table stays at 3 or below, which keeps filled
    // slots under the dragged copy at 5, the hint at 10 and the burst at 50.
    int z = 0;
    // What the filled slot shows. The default reads picture, which is declared earlier and so is
    // already set. The crane's first part is the one row with two different pictures.
    std::string placedPicture = picture;
    Vec2 anchor{0.5f, 0.5f};
    // At 0.15, a picture 200 wide offers a target 30 wide. One part of the fire engine starts at 1
    // and can be met over its whole size. A filled slot goes to scale 1 in either case.
    float emptyScale = 0.15f; ///< The size of the empty slot, which is what a carried part must meet.
};

// Wheels that turn while the silhouette drives off; a vehicle with a FinishRig does not use them.
// Writing {{3, 4, 5}} sets the slots and keeps both defaults, and an empty list turns nothing.
struct WheelSpin {
    std::vector<int> slots;
    float delay = 0.6f;
    float secondsPerTurn = 2;
};

struct Vehicle {
    std::string silhouette;
    Vec2 start;           ///< A design point, from which the lift raises it.
    // Defaults to start, which is declared before it. The driller starts at a height of 365, rises
    // to 385 and is set down at 345. The vehicle also drives off at this height.
    Vec2 lowered = start; ///< Where the lift sets it down when it is finished.
    // Offered in this order, three at a time, so the fire engine's nine come as 0 to 2, 3 to 5 and
    // 6 to 8. The list must not be empty, because the hint reads the first part without a check.
    std::vector<VehiclePart> parts;
    // Part 0 has to stay out of this list, or another part could fill slot 0 while the hint still
    // points there.
    std::vector<int> WheelSet; ///< Slots that take each other's parts, in the order in which a drop tries them.
    WheelSpin spin;
    // How many engine sounds play, 1.9 seconds apart, once the vehicle is lowered.
    int engineVoices = 2;
    // A VehicleNumber, not a row. The ten form one ring: 1, 3, 4, 8, 6, 2, 7, 5, 9, 10 and back to
    // 1. A row that left it out would get 0, which the screen clamps to Loader.
    int next;
};

/// The values of `PuzzleVehicle_Index`.
enum VehicleNumber { Loader = 1, Mixer, Crane, Digger, PipeTruck, Roller, DumpTruck, LogGrabber, Driller, FireEngine };

// clang-format off
inline const std::array<Vehicle, 10> VehicleTable{{
    {.silhouette = "Vehicle_Puzzle_vehicle_2_black.png", .start = {563, 320},
     .parts = {
         {"Vehicle_Puzzle_vehicle_2_1.png", 0.5625f, 0, {213, 229}},
         {"Vehicle_Puzzle_vehicle_2_2.png", 0.6875f, 0, {162, 136}},
         {"Vehicle_Puzzle_vehicle_2_3.png", 0.9375f, 0, {191, 378}},
         {"Vehicle_Puzzle_vehicle_2_5.png", 1, 0, {427, 190}},
         {"Vehicle_Puzzle_vehicle_2_6.png", 1, 0, {401, 161}},
         {"Vehicle_Puzzle_vehicle_2_7.png", 1, 0, {548, 143}},
         {"Vehicle_Puzzle_vehicle_2_8.png", 1.0625f, 0, {93, 86}},
         {"Vehicle_Puzzle_vehicle_2_9.png", 1.1f, 0, {76, 284}},
         {"Vehicle_Puzzle_vehicle_2_8.png", 1.0625f, 0, {359, 84}},
     },
     .WheelSet = {8, 6}, .engineVoices = 1, .next = Crane},
    {.silhouette = "Vehicle_Puzzle_ciment_truck_black.png", .start = {493, 320},
     .parts = {
         {"Vehicle_Puzzle_ciment_truck_1.png", 0.59375f, 0, {489, 184}},
         {"Vehicle_Puzzle_ciment_truck_2.png", 0.4375f, 0, {267, 252}},
         {"Vehicle_Puzzle_ciment_truck_3.png", 1.1f, 0, {427, 181}},
         {"Vehicle_Puzzle_ciment_truck_4.png", 0.34375f, 0, {348, 99}},
         {"Vehicle_Puzzle_ciment_truck_6.png", 0.9375f, 30, {45, 215}},
         {"Vehicle_Puzzle_ciment_truck_7.png", 1.0625f, 40, {94, 199}},
         {"Vehicle_Puzzle_ciment_truck_5.png", 1.1875f, 0, {167, 59}},
         {"Vehicle_Puzzle_ciment_truck_5.png", 1.1875f, 0, {292, 59}},
         {"Vehicle_Puzzle_ciment_truck_5.png", 1.1875f, 0, {533, 59}},
     },
     .WheelSet = {6, 7, 8}, .spin = {{6, 7, 8}, 0.61f, 1.5f}, .engineVoices = 0, .next = DumpTruck},
    {.silhouette = "Vehicle_Puzzle_crane_black.png", .start = {563, 360},
     .parts = {
         {"Vehicle_Puzzle_crane_1_.png", 0.5625f, 0, {172, 58}, 1, "Vehicle_Puzzle_crane_1.png"},
         {"Vehicle_Puzzle_crane_3.png", 1.225f, 0, {54, 243}},
         {"Vehicle_Puzzle_crane_6_Full.png", 0.5625f, -30, {192, 171}},
         {"Vehicle_Puzzle_crane_8.png", 0.8125f, 0, {218, 311}},
         {"Vehicle_Puzzle_crane_backpart.png", 0.75f, 0, {430, 369}},
         {"Vehicle_Puzzle_crane_frontpart.png", 0.6875f, 0, {436, 311}},
         {"Vehicle_Puzzle_crane_hook_toppart_Full.png", 1, 0, {562, 378}},
     },
     .next = Digger},
    {.silhouette = "Vehicle_Puzzle_jcb_black_part.png", .start = {550, 350}, .lowered = {563, 350},
     .parts = {
         {"Vehicle_Puzzle_jcb_1.png", 1.0625f, 0, {473, 147}},
         {"Vehicle_Puzzle_jcb_2.png", 0.75f, -10, {442, 322}},
         {"Vehicle_Puzzle_jcb_3.png", 0.8125f, 0, {338, 340}},
         {"Vehicle_Puzzle_jcb_4.png", 0.625f, 0, {214, 339}},
         {"Vehicle_Puzzle_jcb_5_Full.png", 0.53125f, -20, {199, 163}, 1},
         {"Vehicle_Puzzle_jcb_6.png", 1.125f, 0, {48, 267}},
         {"Vehicle_Puzzle_jcb_8.png", 0.5f, 0, {192, 59}},
     },
     .next = LogGrabber},
    {.silhouette = "Vehicle_Puzzle_pipe_truck_black.png", .start = {490, 310},
     .parts = {
         {"Vehicle_Puzzle_pipe_truck_.png", 0.5f, 0, {217, 252}},
         {"Vehicle_Puzzle_pipe_truck_1.png", 0.90625f, 0, {522, 184}},
         {"Vehicle_Puzzle_pipe_truck_2_Full.png", 0.43125f, -30, {316, 110}},
         {"Vehicle_Puzzle_pipe_truck_5.png", 1, 0, {123, 60}},
         {"Vehicle_Puzzle_pipe_truck_5.png", 1, 0, {254, 60}},
         {"Vehicle_Puzzle_pipe_truck_5.png", 1, 0, {526, 60}},
     },
     .WheelSet = {3, 4, 5}, .spin = {{3, 4, 5}}, .next = Driller},
    {.silhouette = "Vehicle_Puzzle_Road roller_black_part.png", .start = {490, 330},
     .parts = {
         {"Vehicle_Puzzle_Road roller_1.png", 0.625f, -20, {216, 120}},
         {"Vehicle_Puzzle_Road roller_7.png", 1, 0, {124, 144}, 1},
         {"Vehicle_Puzzle_Road roller_3.png", 0.875f, 0, {457, 120}},
         {"Vehicle_Puzzle_Road roller_4.png", 1.125f, 0, {68, 294}},
         {"Vehicle_Puzzle_Road roller_5.png", 0.5625f, 0, {211, 237}, 1},
         {"Vehicle_Puzzle_Road roller_6.png", 1.0625f, -10, {395, 123}, 1},
         {"Vehicle_Puzzle_Road roller_8.png", 0.90625f, 0, {190, 393}, 2},
         {"Vehicle_Puzzle_Road roller_2.png", 0.9375f, 0, {85, 85}},
     },
     .WheelSet = {6, 7}, .spin = {{2, 7}}, .engineVoices = 0, .next = Mixer},
    {.silhouette = "Vehicle_Puzzle_truck_black.png", .start = {520, 285},
     .parts = {
         {"Vehicle_Puzzle_truck_3_Full.png", 0.28125f, -15, {352, 107}, 1},
         {.picture = "Vehicle_Puzzle_truck_1.png", .panelScale = 0.40625f, .panelRotation = 0, .slot = {51, 145},
          .anchor = {0.1f, 0.1f}},
         {"Vehicle_Puzzle_truck_2.png", 0.84375f, 0, {565, 216}},
         {"Vehicle_Puzzle_truck_5.png", 1.1875f, 0, {117, 73}, 2},
         {"Vehicle_Puzzle_truck_5.png", 1.1875f, 0, {249, 73}, 2},
         {"Vehicle_Puzzle_truck_5.png", 1.1875f, 0, {507, 73}, 2},
     },
     .WheelSet = {3, 4, 5}, .spin = {{3, 4, 5}}, .next = PipeTruck},
    {.silhouette = "Vehicle_Puzzle_vehicle_black.png", .start = {563, 345},
     .parts = {
         {"Vehicle_Puzzle_vehicle_1.png", 0.41875f, 0, {236, 171}, 1},
         {"Vehicle_Puzzle_vehicle_3.png", 0.8125f, 15, {429, 317}},
         {"Vehicle_Puzzle_vehicle_5.png", 1.15f, 0, {96, 315}},
         {"Vehicle_Puzzle_vehicle_6.png", 1.0625f, -25, {545, 293}},
         {"Vehicle_Puzzle_vehicle_2.png", 1, 0, {578, 148}, 2},
         {"Vehicle_Puzzle_vehicle_8.png", 0.8125f, 0, {145, 102}, 2},
         {"Vehicle_Puzzle_vehicle_8.png", 0.8125f, 0, {410, 71}, 2},
         {"Vehicle_Puzzle_vehicle_4.png", 0.8125f, 0, {231, 316}, 2},
     },
     .WheelSet = {5, 6}, .next = Roller},
    {.silhouette = "puzzle_drilling_truck.png", .start = {563, 365}, .lowered = {563, 345},
     .parts = {
         {"puzzle_drilling_truck_1.png", 0.5625f, 0, {184, 59}, 3},
         {"puzzle_drilling_truck_2.png", 0.6875f, 0, {137, 182}, 2},
         {"puzzle_drilling_truck_3.png", 0.6875f, 0, {268, 324}, 1},
         {"puzzle_drilling_truck_4.png", 0.8f, 0, {457, 403}},
         {"puzzle_drilling_truck_5.png", 0.85f, 20, {508, 241}, 3},
     },
     .next = FireEngine},
    {.silhouette = "Building_firebrigade_black_part.png", .start = {515, 295},
     .parts = {
         {"Building_firebrigade_1.png", 0.875f, 0, {574, 179}, 1},
         {"Building_firebrigade_2.png", 1, 0, {429, 198}, 1},
         {"Building_firebrigade_3_Full.png", 0.5f, 0, {197, 188}, 1},
         {.picture = "Building_firebrigade_4.png", .panelScale = 0.5f, .panelRotation = -30, .slot = {349, 109},
          .emptyScale = 1},
         {"Building_firebrigade_6_2.png", 1.5f, 0, {559, 294}, 1},
         {"Building_firebrigade_7.png", 0.5f, -30, {263, 310}, 1},
         {"Building_firebrigade_5.png", 1, 0, {150, 73}, 1},
         {"Building_firebrigade_5.png", 1, 0, {270, 73}, 1},
         {"Building_firebrigade_5.png", 1, 0, {537, 73}, 1},
     },
     .WheelSet = {6, 7, 8}, .spin = {{6, 7, 8}}, .next = Loader},
}};
// clang-format on

} // namespace game
