/*
 * Plays a puzzle in which parts are dragged from a panel onto the silhouette of a vehicle. A
 * global index chooses the vehicle, so it has to be set before the screen opens; the helpers then
 * work out from the vehicle table where the parts belong and tell by a sound count whether a drop
 * was accepted. The tests build on these to follow the order of the vehicles, the groups of parts,
 * the hint, the finish and early departure.
 */
#include "game/app/Progress.h"
#include "game/matching/VehicleTable.h"
#include "tests/support/ScreenTest.h"

#include <algorithm>

namespace playtest {
namespace {

using namespace game;

const std::string EngineVoice = "Vehicle_Screen_road_vehicle_Voice_4.mp3";
const std::string PartPlaced = "puzzle_intersect.mp3";
const std::string Hand = "Hand1_1.png";

template <class Base>
class Workshop : public Base {
protected:
    void start(int number) {
        PuzzleVehicle_Index = number;
        this->open("VehiclePuzzleScreen");
        this->wait(1.6);
    }

    // The index counts from 1 and the table from 0, so index 8 reads entry 7.
    const Vehicle& vehicle() const { return VehicleTable.at(PuzzleVehicle_Index - 1); }

    /// The panel's children follow it in the tree.
    Seen panelPart(int part) const {
        // The list is kept in a variable because the search result points into it; the panel
        // itself has to be in the tree.
        const std::vector<Seen> nodes = this->tree();
        return *(std::ranges::find(nodes, "Vehicle_Puzzle_vehicle_puzzle_panel.png", &Seen::picture) + 1 + part);
    }

    Vec2 slot(int part) const {
        // Slots are stored in design units from the silhouette's origin, hence the scaling. The
        // lookup includes hidden nodes, so it still works once the silhouette has disappeared.
        return this->all(vehicle().silhouette).at(0).box.origin + vehicle().parts.at(part).slot * this->units(1);
    }

    /// Whether the part stayed there.
    bool drop(int part, Vec2 point) {
        // Counting before and after keeps the sounds of earlier parts from passing for this one.
        const int before = this->timesHeard(PartPlaced);
        this->drag({panelPart(part).centre(), point});
        this->wait(0.2);
        return this->timesHeard(PartPlaced) > before;
    }

    void placeFirst(int count) {
        // A failed assertion ends just this helper; the calling test runs on.
        for (int part = 0; part < count; ++part) ASSERT_TRUE(drop(part, slot(part))) << "part " << part;
    }

    void build() { placeFirst(static_cast<int>(vehicle().parts.size())); }
};

using Vehicles = Workshop<ScreenTest>;
using VehiclesAtEverySize = Workshop<SizedScreenTest>;
AT_EVERY_SIZE(VehiclesAtEverySize);

TEST_P(VehiclesAtEverySize, AllTenAreBuiltInTurnAndEachDrivesOffIntoTheNext) {
    // No index is set: the run relies on 8 being the initial one and comes back to it after 4.
    open("VehiclePuzzleScreen");
    for (const auto& [number, voices] :
         {std::pair{8, 2}, {6, 0}, {2, 0}, {7, 2}, {5, 2}, {9, 2}, {10, 2}, {1, 1}, {3, 2}, {4, 2}}) {
        SCOPED_TRACE(number);
        ASSERT_EQ(PuzzleVehicle_Index, number);
        wait(1.6);
        forget();
        build();
        EXPECT_EQ(timesHeard("cheer_star.mp3"), 1);

        const std::size_t depth = stack().size();
        // The next screen may not have come 6.7 seconds after the build, but must be there by 7.0.
        wait(6.7);
        ASSERT_EQ(stack().size(), depth);
        EXPECT_EQ(timesHeard(EngineVoice), voices);
        for (const Seen& node : tree()) {
            const bool isScenery = node.picture.find("suppoter") != std::string::npos ||
                                   node.picture.ends_with("_bg.png") || node.picture.starts_with("Level_");
            EXPECT_TRUE(isScenery || !node.visible || node.box.left() > windowSize.x) << node.picture;
        }
        wait(0.3);
        ASSERT_EQ(stack().size(), depth + 1);
    }
    EXPECT_EQ(PuzzleVehicle_Index, 8);
}

TEST_F(Vehicles, EveryPartIsEasyToPickAndOnlyStaysNearItsSlot) {
    for (int number = Loader; number <= FireEngine; ++number) {
        start(number);
        for (int part = 0; part < std::ssize(vehicle().parts); ++part) {
            const Seen waiting = panelPart(part);
            SCOPED_TRACE(waiting.picture);
            ASSERT_TRUE(waiting.visible);
            EXPECT_GE(std::min(waiting.box.size.x, waiting.box.size.y), 59);
            EXPECT_LE(std::max(waiting.box.size.x, waiting.box.size.y), 260); // A tilted part's empty corners count.

            tap(waiting.centre());
            ASSERT_TRUE(panelPart(part).visible);
            // Missing by 30 each way, about 42 in a straight line, still has to count as a hit.
            ASSERT_TRUE(drop(part, slot(part) + Vec2(30, -30)));
        }
    }
}

TEST_F(Vehicles, TheRigsTakeOverWhereThePartsStood) {
    struct Case {
        int vehicle;
        std::vector<int> stillParts;
    };
    for (const Case& rig : {Case{Loader, {0, 1, 2, 6, 7, 8}}, Case{Crane, {0, 1, 3}}, Case{Digger, {3, 5, 6}},
                            Case{LogGrabber, {0, 1, 2, 5, 7}}}) {
        start(rig.vehicle);
        build();
        ASSERT_TRUE(waitUntil([&] { return !all(vehicle().silhouette).at(0).visible; }));

        for (const int part : rig.stillParts) {
            const std::string& picture = vehicle().parts[part].placedPicture;
            const auto isOnSlot = [&](const Seen& piece) { return glm::distance(piece.centre(), slot(part)) < 8; };
            EXPECT_TRUE(std::ranges::any_of(shown(picture), isOnSlot)) << picture;
        }
    }
}

TEST_F(Vehicles, NothingAnswersUntilTheLiftIsUpAndTheHintLastsUntilTheFirstPartIsPlaced) {
    open("VehiclePuzzleScreen");
    forget();
    tapOn("Level_Screennext_button.png");
    tap(panelPart(0).centre());
    wait(1.3);
    EXPECT_EQ(top(), "VehiclePuzzleScreen");
    EXPECT_EQ(sounds(), Names{});
    EXPECT_FALSE(shows(Hand));

    ASSERT_TRUE(waitUntil([&] { return shows(Hand); }, 1));
    wait(0.92);
    EXPECT_LT(glm::distance(find(Hand).centre(), slot(0)), 1);

    down(panelPart(1).centre());
    EXPECT_EQ(all(Hand).size(), 0u);
    up(panelPart(1).centre());
    // Placing part 2 leaves the hint alive, since it shows the way for part 0. Placing part 0 ends
    // it, and the miss after that does not bring it back.
    EXPECT_TRUE(drop(2, slot(2)));
    EXPECT_EQ(all(Hand).size(), 1u);

    EXPECT_TRUE(drop(0, slot(0)));
    EXPECT_FALSE(drop(1, {100, 100}));
    EXPECT_EQ(all(Hand).size(), 0u);
}

TEST_F(Vehicles, AMissedPartGoesBackSilentlyAndTheNextGroupWaitsForIt) {
    start(LogGrabber);
    EXPECT_TRUE(drop(1, slot(1)));
    EXPECT_TRUE(drop(0, slot(0)));

    forget();
    // Slot 3 belongs to a part that is not out yet, so part 2 is refused and must reappear in the
    // panel exactly once.
    EXPECT_FALSE(drop(2, slot(3)));
    EXPECT_EQ(sounds(), Names{"part_put_sound.mp3"});
    EXPECT_EQ(shown(panelPart(2).picture).size(), 1u);
    EXPECT_FALSE(panelPart(3).visible);

    EXPECT_TRUE(drop(2, slot(2)));
    EXPECT_TRUE(panelPart(3).visible && panelPart(5).visible);
    EXPECT_FALSE(panelPart(6).visible);
}

TEST_F(Vehicles, AWheelTakesAnyEmptySlotOfItsSet) {
    start(Mixer);
    placeFirst(6);
    // Parts 6 to 8 share their slots: 6 takes slot 8, which then refuses 7, and 8 takes slot 6.
    // Halfway between 6 and 7, part 7 can settle in slot 7 alone, as slot 6 is full.
    EXPECT_TRUE(drop(6, slot(8)));
    EXPECT_FALSE(drop(7, slot(8)));
    EXPECT_TRUE(drop(8, slot(6)));
    EXPECT_TRUE(drop(7, (slot(6) + slot(7)) / 2.0f));
    EXPECT_TRUE(heard("cheer_star.mp3"));
}

TEST_F(Vehicles, ASecondFingerNeitherPicksNorDrops) {
    start(LogGrabber);
    const Vec2 first = panelPart(0).centre();
    down(first);
    slide(first, slot(0));
    down(panelPart(1).centre(), 1);
    // The second finger lifts while the first holds part 0 over its slot; neither part may be
    // placed by that.
    move(slot(1), 1);
    up(slot(1), 1);
    EXPECT_TRUE(panelPart(1).visible);
    EXPECT_FALSE(heard(PartPlaced));

    up(slot(0));
    EXPECT_EQ(timesHeard(PartPlaced), 1);
}

TEST_F(Vehicles, LeavingDuringTheFinishEndsItAndKeepsTheVehicle) {
    for (const double seconds : {0.5, 1.6, 3.0}) {
        start(Crane);
        build();
        wait(seconds);
        seconds < 1 ? back() : tapOn("Level_Screennext_button.png");
        wait(0.1);
        forget();
        // Eight seconds outlast the finish, which would otherwise have opened the next vehicle by
        // now.
        wait(8);
        EXPECT_EQ(stack(), Names{"ChooseBunch"});
        EXPECT_FALSE(heard(EngineVoice));
        EXPECT_EQ(PuzzleVehicle_Index, Crane);
    }
}

TEST_F(Vehicles, AnIndexOutOfRangeStillBringsAVehicle) {
    for (const int index : {-3, 0, 11}) {
        start(index);
        EXPECT_TRUE(panelPart(0).visible);
    }
}

} // namespace
} // namespace playtest
