/*
 * Runs one round of a drag puzzle, from the lift raising a silhouette to the finished vehicle
 * driving away. Load_Vehicle makes a panel sprite and a hidden slot sprite for each row of
 * vehicle.parts, so one index serves all three lists. A pick hides the panel sprite and makes
 * DragPiece; the drop ends in onPlaced, which fills a slot, or in onMissed, which puts the part
 * back. Completed_Call counts the filled slots and brings up the next parts or starts
 * Animation_Call, which leads to the next vehicle.
 */
#include "game/matching/VehiclePuzzleScreen.h"

#include "game/app/CommanClass.h"
#include "game/app/InterfaceJNI.h"
#include "game/app/Progress.h"
#include "game/app/SceneManager.h"
#include "game/matching/CelebrationEffects.h"
#include "game/matching/FinishRig.h"
#include "game/matching/VehicleTable.h"

#include <algorithm>

namespace game {
namespace {

/// A place for one part of the group that the panel shows.
struct PanelRow {
    Vec2 inPanel;
    Vec2 dragStart; ///< About the same place, in the silhouette's space.
};

constexpr int GroupSize = 3;
constexpr std::array<PanelRow, GroupSize> PanelRows{{
    {{130, 515}, {800, 373}},
    {{130, 320}, {800, 183}},
    {{130, 125}, {800, -7}},
}};

constexpr Vec2 CraneDown{494, 123};
constexpr Vec2 CraneRise{0, 20};
constexpr float DriveTargetX = 1763;

} // namespace

// number is declared before vehicle, so it is set when the row is picked. The clamp keeps that row
// inside the table: an index of 0 becomes 1 and takes row 0, while 12 becomes 10 and takes row 9.
VehiclePuzzleScreen::VehiclePuzzleScreen()
    : DragLayer(DropTest::AtRelease), number(std::clamp<int>(PuzzleVehicle_Index, Loader, FireEngine)),
      vehicle(VehicleTable[number - 1]) {}

bool VehiclePuzzleScreen::setUp() {
    addBackdrop("Vehicle_Puzzle_vehicle_puzzle_bg.png");
    homeButton = addHomeButton();
    PartsPanel = place("Vehicle_Puzzle_vehicle_puzzle_panel.png", {1035, 322});
    PartsPanel->opacity = 155;
    PartsPanel->tint = {0, 0, 0};
    place("Vehicle_Puzzle_suppoter_crane_back.png", {497, 151});
    craneTop = place("Vehicle_Puzzle_suppoter_crane_top.png", CraneDown);
    Load_Vehicle();

    playBackgroundMusic("BGSound_Puzzle.mp3");
    InterstitialGate();
    InterfaceJNI::BannerHide();
    return true;
}

void VehiclePuzzleScreen::Load_Vehicle() {
    const auto riseFrom = [this](Vec2 start) {
        return sequence(wait(0.5f), moveTo(1, GetPositionMin(start + CraneRise)));
    };
    // Touch stays off for the 1.5 seconds of the rise. The crane's sequence turns it on again,
    // while the silhouette runs the same wait and move beside it.
    TouchEnable(false);
    craneTop->run(sequence(riseFrom(CraneDown), call([this] {
                               Help_Indicator();
                               TouchEnable(true);
                           })));
    silhouette = place(vehicle.silhouette, vehicle.start);
    silhouette->run(riseFrom(vehicle.start));

    for (int index = 0; const VehiclePart& part : vehicle.parts) {
        PanelPart.push_back(PartsPanel->addSprite(part.picture, {.at = PanelRows[index % GroupSize].inPanel,
                                                                 .scale = part.panelScale,
                                                                 .rotation = part.panelRotation,
                                                                 .visible = index < GroupSize}));
        // Though hidden while empty, this sprite is already what slotFor tests a carried part
        // against.
        SlotPiece.push_back(silhouette->addSprite(
            part.placedPicture,
            {.at = part.slot, .scale = part.emptyScale, .anchor = part.anchor, .visible = false, .z = part.z}));
        ++index;
    }
}

// Shows how to place part 0, and does nothing once that part has been picked up or placed. Slot 0
// is still empty whenever the hint starts, because no WheelSet in the table holds 0.
void VehiclePuzzleScreen::Help_Indicator() {
    if (!PanelPart[0]->visible) return;
    if (HintGhost) HintGhost->remove();

    const Vec2 start = PanelRows[0].dragStart;
    HintGhost = silhouette->addSprite(PanelPart[0]->picture(), {.at = start, .opacity = 200, .z = 10});
    HintGhost->addSprite("Hand1_1.png", {.at = HintGhost->size() / 2.0f});
    HintGhost->run(
        forever(show(), moveTo(0.85f, SlotPiece[0]->position), wait(0.15f), hide(), moveTo(0.01f, start), wait(0.65f)));
}

void VehiclePuzzleScreen::TouchOnSprite() {
    if (touched(homeButton)) SceneManager::OnChooseBunch();
}

void VehiclePuzzleScreen::onPick(int part) {
    if (HintGhost) HintGhost->remove();
    CallSound("part_put_sound.mp3");
    PanelPart[part]->visible = false;
    DragPiece =
        silhouette->addSprite(PanelPart[part]->picture(), {.at = PanelRows[part % GroupSize].dragStart, .z = 5});
}

void VehiclePuzzleScreen::onCarry(int /*part*/, Vec2 finger) { moveToFinger(*DragPiece, finger); }

// A part in WheelSet may go to any empty slot of that set; another part has just its own. The
// loader's part 6 tries slot 8 and then slot 6, while its part 3 tries slot 3.
DropTarget VehiclePuzzleScreen::slotFor(int part) const {
    const bool interchangeable = std::ranges::count(vehicle.WheelSet, part) > 0;
    for (const int slot : interchangeable ? vehicle.WheelSet : std::vector{part})
        if (!SlotPiece[slot]->visible && meets(*DragPiece, *SlotPiece[slot])) return SlotPiece[slot];
    return nullptr;
}

void VehiclePuzzleScreen::onPlaced(int part) {
    // Looked up again, since the slot may have another index than the part. This must come before
    // the slot is made visible, which marks it as full, and before DragPiece is removed, which the
    // test needs.
    const DropTarget slot = slotFor(part);
    CallSound("puzzle_intersect.mp3");
    slot->visible = true;
    slot->scale = 1;
    DragPiece->remove();
    CallPartical_1(slot->position, "abcItemTouched_ShapeScreen.plist");
    CommanClass::OnRandomSound();
    Completed_Call();
}

void VehiclePuzzleScreen::onMissed(int part) {
    PanelPart[part]->visible = true;
    DragPiece->remove();
    Help_Indicator();
}

void VehiclePuzzleScreen::CallPartical_1(Vec2 point, const std::string& definition) {
    burst(*silhouette, definition, {.at = point, .z = 50}, 1);
}

void VehiclePuzzleScreen::Completed_Call() {
    Help_Indicator();

    const int placed = static_cast<int>(std::ranges::count(SlotPiece, true, &Node::visible));
    if (placed == std::ssize(SlotPiece)) {
        if (number == Driller) silhouette->opacity = 0;
        CallSound("cheer_star.mp3");
        CelebrationEffects::CallPartical_1(*this);
        after(1.5f, [this] { Animation_Call(); });
    } else if (placed % GroupSize == 0) {
        // A group is used up before the next appears, so the number placed is also the index of
        // the next part. With the crane's seven parts, 3 brings up parts 3 to 5, and 6 brings up
        // part 6 alone.
        revealGroup(placed);
    }
}

void VehiclePuzzleScreen::revealGroup(int firstPart) {
    for (int part = firstPart; part < firstPart + GroupSize && part < std::ssize(PanelPart); ++part) {
        PanelPart[part]->scale = 0;
        PanelPart[part]->run(sequence(show(), scaleTo(0.15f, vehicle.parts[part].panelScale)));
    }
}

void VehiclePuzzleScreen::Animation_Call() {
    PartsPanel->visible = false;
    craneTop->run(moveTo(LoweringSeconds, GetPositionMin(CraneDown)));
    silhouette->opacity = 0;
    silhouette->run(moveTo(LoweringSeconds, GetPositionMin(vehicle.lowered)));
    decorate(number, *silhouette, SlotPiece);

    if (const std::optional<FinishRig> rig = finishRigOf(number)) {
        silhouette->run(sequence(wait(LoweringSeconds), hide()));
        const Ref<Sprite> container = place(rig->container, rig->at, 1, rig->z);
        container->opacity = 0;
        // Stays hidden until driveOff shows it, after the same LoweringSeconds at which the
        // silhouette hides.
        container->visible = false;
        const Puppet pieces(*container, rig->pieces);
        if (rig->bounce) container->run(rig->bounce->about(MinScale));
        driveOff(*container);
    } else {
        silhouette->run(DriveBounce.about(MinScale));
        for (const int slot : vehicle.spin.slots)
            SlotPiece[slot]->run(wheelTurns(3, vehicle.spin.secondsPerTurn, vehicle.spin.delay));
        driveOff(*silhouette);
    }

    // Two voices start at LoweringSeconds and 1.9 seconds later; with none, the vehicle leaves
    // without them.
    for (int voice = 0; voice < vehicle.engineVoices; ++voice)
        after(LoweringSeconds + 1.9f * static_cast<float>(voice),
              [] { CallSound("Vehicle_Screen_road_vehicle_Voice_4.mp3"); });
}

void VehiclePuzzleScreen::driveOff(Node& body) {
    body.run(sequence(wait(LoweringSeconds), show(), moveTo(5, GetPositionMin({DriveTargetX, vehicle.lowered.y})),
                      hide(), call([this] { Next_Vehicle_Call(); })));
}

void VehiclePuzzleScreen::Next_Vehicle_Call() {
    // Set before the scene changes, because the constructor of the next screen reads it.
    PuzzleVehicle_Index = vehicle.next;
    SceneManager::OnVehiclePuzzleScreen();
}

} // namespace game
