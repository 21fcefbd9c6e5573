/*
 * Describes four vehicles as jointed puppets and sets extra parts of assembled vehicles moving.
 * finishRigOf() picks a rig by vehicle number and fills it from one of the piece builders, whose
 * entries give a picture, a parent, a pose and the actions to run. A parent number counts entries
 * from one, so inserting or moving an entry means updating the constants of its builder.
 * decorate() works without the rigs: it adds running sprites straight to a silhouette or to a
 * slot.
 */
#include "game/matching/FinishRig.h"

#include "game/matching/VehicleTable.h"

namespace game {
namespace {

constexpr int Rig = PuppetPart::Holder;
constexpr Vec2 Foot{0.5f, 0};
constexpr Vec2 Top{0.5f, 1};

// Both turns are relative and cancel out, so the part is back at its starting angle after twice
// `seconds`. A negative angle swings the other way first.
Action rock(float degrees, float seconds) { return forever(rotateBy(seconds, degrees), rotateBy(seconds, -degrees)); }

Action crawl(float secondsEach) {
    return forever(frames(secondsEach, numberedRange("Vehicle_Puzzle_crane_1_%d.png", 1, 2)));
}

std::vector<PuppetPart> loaderPieces() {
    // The eighth entry counted from one, the transparent picture. Counted from zero it would be
    // the first of its own children.
    constexpr int Carrier = 8;
    return {
        {"Vehicle_Puzzle_vehicle_2_1.png", Rig, {.at = {214, 228}}},
        {"Vehicle_Puzzle_vehicle_2_3.png", Rig, {.at = {191, 377}}},
        {"Vehicle_Puzzle_vehicle_2_9.png", Rig, {.at = {76, 240}, .anchor = Foot}},
        {"Vehicle_Puzzle_vehicle_2_2.png", Rig, {.at = {159, 136}}},
        {"Vehicle_Puzzle_vehicle_2_8.png", Rig, {.at = {91, 90}}, {wheelTurns(3, 2)}},
        {"Vehicle_Puzzle_vehicle_2_8.png", Rig, {.at = {360, 86}}, {wheelTurns(3, 2)}},
        {"Vehicle_Puzzle_vehicle_2_4.png", Rig, {.at = {230, 91}}},
        {"Vehicle_Puzzle_vehicle_2_6.png", Rig, {.at = {375, 215}, .anchor = {0.1f, 0.9f}, .opacity = 0}},
        {"Vehicle_Puzzle_vehicle_2_5.png", Carrier, {.at = {23, 100}, .anchor = {0.1f, 0.5f}}, {rock(5, 0.55f)}},
        {"Vehicle_Puzzle_vehicle_2_6.png", Carrier, {.at = {-16, 125}, .anchor = {0.1f, 0.9f}}, {rock(5, 0.55f)}},
        {"Vehicle_Puzzle_vehicle_2_7.png", Carrier, {.at = {102, 55}, .anchor = {0.1f, 0.5f}}, {rock(20, 0.55f)}},
    };
}

// The hook, line and tool hang on the second entry and swing with it. The tool adds its own -3
// degrees to the parent's -5, which makes -8 at the far end. The front part hangs on the rig
// instead and repeats the angle and time of the back part, so change the two together.
std::vector<PuppetPart> cranePieces() {
    constexpr int Jib = 2;
    return {
        {"Vehicle_Puzzle_crane_2.png", Rig, {.at = {170, 101}}},
        {"Vehicle_Puzzle_crane_backpart.png", Rig, {.at = {306, 277}, .anchor = {0.1f, 0.1f}}, {rock(-5, 0.35f)}},
        {"Vehicle_Puzzle_crane_1.png", Rig, {.at = {172, 57}}},
        {"Vehicle_Puzzle_crane_1_2.png", Rig, {.at = {172, 57}}, {crawl(0.2f)}},
        {"Vehicle_Puzzle_crane_4.png", Rig, {.at = {95, 206}, .anchor = Foot}},
        {"Vehicle_Puzzle_crane_3.png", Rig, {.at = {52, 206}, .anchor = Foot}},
        {"Vehicle_Puzzle_crane_6.png", Rig, {.at = {179, 160}}},
        {"Vehicle_Puzzle_crane_8.png", Rig, {.at = {218, 206}, .anchor = Foot}},
        {"Vehicle_Puzzle_crane_hook_toppart.png", Jib, {.at = {260, 188}}},
        {"Vehicle_Puzzle_crane_frontpart.png", Rig, {.at = {324, 139}, .anchor = {0.12f, 0}}, {rock(-5, 0.35f)}},
        {"Vehicle_Puzzle_pipe_fiting_crane_line_1.png", Jib, {.at = {262, 187}, .anchor = Top}},
        {"Vehicle_Puzzle_pipe_fiting_crane_tool.png", Jib, {.at = {260, 105}, .anchor = Top}, {rock(-3, 0.35f)}},
    };
}

std::vector<PuppetPart> diggerPieces() {
    // The sixth entry carries the eighth, and that one carries the last two. Turns add up along
    // the chain: at the far end the last entry stands at 30 - 40 - 90 = -100 degrees. The equal
    // half seconds keep the joints in step.
    constexpr int Body = 1, Boom = 6, Stick = 8;
    return {
        {"Vehicle_Puzzle_jcb_5.png", Rig, {.at = {197, 172}}},
        {"Vehicle_Puzzle_jcb_7.png", Body, {.at = {170, -10}}},
        {"Vehicle_Puzzle_jcb_4.png", Rig, {.at = {212, 223}, .anchor = Foot}},
        {"Vehicle_Puzzle_jcb_6.png", Rig, {.at = {48, 221}, .anchor = Foot}},
        {"Vehicle_Puzzle_jcb_8.png", Rig, {.at = {190, 61}}},
        {"Vehicle_Puzzle_jcb_3_2.png", Rig, {.at = {331, 268}, .anchor = {0.45f, 0.15f}}, {rock(30, 0.5f)}},
        {"Vehicle_Puzzle_jcb_3_1.png", Rig, {.at = {312, 258}}},
        {"Vehicle_Puzzle_jcb_2.png", Boom, {.at = {127, 187}, .anchor = {0.2f, 0.9f}}, {rock(-40, 0.5f)}},
        {"Vehicle_Puzzle_jcb_2.png", Stick, {.at = {81, 126}, .z = 11}},
        {"Vehicle_Puzzle_jcb_1.png", Stick, {.at = {146, 10}, .anchor = {0.75f, 0.9f}}, {rock(-90, 0.5f)}},
    };
}

std::vector<PuppetPart> logGrabberPieces() {
    constexpr int Boom = 2, Stick = 5, Claw = 6;
    // Height alone shrinks, and the foot anchor keeps the lower edge in place. One piece starts
    // with `sink`, the other with `rise`, so they move roughly in opposition, with the same period
    // of 0.33 seconds.
    const Action sink = scaleTo(0.15f, {1, 0.985f});
    const Action rise = scaleTo(0.18f, 1);
    return {
        {"Vehicle_Puzzle_vehicle_5.png", Rig, {.at = {96, 272}, .anchor = Foot}, {forever(sink, rise)}},
        {"Vehicle_Puzzle_vehicle_3.png", Rig, {.at = {339, 238}, .anchor = {0.1f, 0.1f}}},
        {"Vehicle_Puzzle_vehicle_4.png", Rig, {.at = {231, 200}, .anchor = Foot}, {forever(rise, sink)}},
        {"Vehicle_Puzzle_vehicle_1.png", Rig, {.at = {235, 71}, .anchor = Foot}},
        {"Vehicle_Puzzle_vehicle_6.png", Boom, {.at = {180, 160}, .anchor = {0.1f, 0.9f}}, {rock(-15, 0.35f)}},
        {"Vehicle_Puzzle_tree_hook_1.png", Stick, {.at = {80, -5}}},
        {"Vehicle_Puzzle_tree_hook_2.png", Claw, {.at = {20, 15}, .anchor = {0.5f, 0.85f}}, {rock(15, 0.35f)}},
        {"Vehicle_Puzzle_tree_hook_3.png", Claw, {.at = {75, 17}, .anchor = {0.65f, 0.85f}}, {rock(-15, 0.35f)}},
        {"Vehicle_Puzzle_tree_hook_1.png", Claw, {.at = {43, 22}}},
        {"Vehicle_Puzzle_vehicle_8.png", Rig, {.at = {143, 102}}, {wheelTurns(4, 1.5f)}},
        {"Vehicle_Puzzle_vehicle_7.png", Rig, {.at = {405, 78}}, {wheelTurns(4, 1.5f)}},
    };
}

} // namespace

// scaleTo() aims at an absolute scale, so the caller must pass the scale at which the node rests.
// At 0.8, DriveBounce lowers the height to 0.788 and then restores 0.8; the width stays as it is.
Action Bounce::about(float restScale) const {
    return forever(scaleTo(step, {restScale, squash * restScale}), scaleTo(step, restScale));
}

// Unlike rock(), this ends. Three turns of 2 seconds after the default delay stop at 6.6 seconds,
// as do four turns of 1.5. Whole turns leave the wheel at its first angle.
Action wheelTurns(int turns, float secondsEach, float delay) {
    return sequence(wait(delay), repeat(turns, rotateBy(secondsEach, 360)));
}

// Builds a fresh list of pieces at each call. The values follow the field order of FinishRig; an
// empty pair of braces in fourth place means no bounce.
std::optional<FinishRig> finishRigOf(int vehicle) {
    switch (vehicle) {
    case Loader: return FinishRig{"Vehicle_Puzzle_vehicle_2_img.png", {563, 320}, 25, DriveBounce, loaderPieces()};
    case Crane: return FinishRig{"Vehicle_Puzzle_crane_img.png", {563, 360}, 26, {}, cranePieces()};
    case Digger: return FinishRig{"Vehicle_Puzzle_jcb_demoimg.png", {563, 370}, 25, {{0.995f, 0.1f}}, diggerPieces()};
    case LogGrabber: return FinishRig{"Vehicle_Puzzle_vehicle_demo.png", {563, 345}, 0, {}, logGrabberPieces()};
    default: return std::nullopt;
    }
}

// Adds new sprites at each call, so call it once per silhouette. Only Driller reads `slots`, and
// it needs at least five of them, as the index is not checked.
void decorate(int vehicle, Sprite& silhouette, std::span<const Ref<Sprite>> slots) {
    const std::string track = "Vehicle_Puzzle_crane_1_1.png";
    switch (vehicle) {
    case Crane: silhouette.addSprite(track, {.at = {172, 58}, .z = 10})->run(crawl(0.15f)); break;
    case Digger: silhouette.addSprite(track, {.at = {192, 59}, .scale = 1.096f, .z = 10})->run(crawl(0.15f)); break;
    case Driller:
        silhouette.addSprite("puzzle_drilling_truck_1_1.png", {.at = {184, 59}, .z = 30})
            ->run(forever(flipX(false), wait(0.25f), flipX(true), wait(0.25f)));
        // Starts hidden and then blinks, 0.2 seconds off and 0.2 on, apart from the 0.25 second
        // flips of the other sprite.
        slots[4]
            ->addSprite("drilling_truck_4_2.png", {.at = {47, 139}, .visible = false})
            ->run(forever(wait(0.2f), show(), wait(0.2f), hide()));
        break;
    default: break;
    }
}

} // namespace game
