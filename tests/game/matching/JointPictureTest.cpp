#include "engine/Stage.h"
#include "engine/scene/Sprite.h"
#include "game/app/Progress.h"
#include "tests/support/ScreenTest.h"

#include <set>

namespace playtest {
namespace {

const Names Categories{"Birds_", "Cloths_", "Flowers_", "Fruit_New_", "Insects_", "shape_animate_"};

template <class Base>
class HalvesPlayer : public Base {
protected:
    HalvesPlayer() {
        this->open("JointPicture");
        this->wait(2);
    }

    // The tray is drawn over the boxes.
    Vec2 box(const std::string& category) const { return this->shown(category).front().centre(); }
    Seen piece(const std::string& category) const { return this->shown(category).back(); }

    void solve(Vec2 miss = {}) {
        for (const std::string& category : Categories) {
            const Vec2 from = piece(category).centre(), to = box(category) + miss;
            this->down(from);
            this->move(to);
            this->up(to);
        }
    }
};

using Halves = HalvesPlayer<ScreenTest>;
using HalvesAtEverySize = HalvesPlayer<SizedScreenTest>;
AT_EVERY_SIZE(HalvesAtEverySize);

TEST_P(HalvesAtEverySize, SixRoughDropsCompleteTheBoardAndANewRoundFollows) {
    EXPECT_EQ(recorded("music").back(), "BGSound_Puzzle.mp3");
    EXPECT_EQ(recorded("host").back(), "IntertialCall");
    const std::string bird = find("Birds_").picture;

    solve({units(-30), units(30)});
    wait(3);
    EXPECT_FALSE(heard("negative_ding_1.mp3"));
    EXPECT_EQ(timesHeard("random_effect_sparkle.mp3"), 1);
    for (const std::string& category : Categories) EXPECT_EQ(shown(category).size(), 1) << category;

    wait(2.5);
    for (const std::string& category : Categories) EXPECT_EQ(shown(category).size(), 3) << category;
    EXPECT_NE(find("Birds_").picture, bird);
    EXPECT_EQ(timesHeard("completeThePicture.mp3"), 1);

    tapOn("Level_Screennext_button.png");
    wait(0.1);
    EXPECT_EQ(stack(), Names{"ChooseBunch"});
}

TEST_F(Halves, TheBoxAndTheTrayShowOppositeHalves) {
    const Vec2 left(-1, 0), up(0, 1);
    const std::vector<Vec2> sideOnBoard{left, -left, -up, up, -left, left};
    for (std::size_t i = 0; i < Categories.size(); ++i) {
        const Vec2 onBoard = box(Categories[i]), inTray = piece(Categories[i]).centre();
        const auto colours = [&](Vec2 side) {
            return std::pair{colorAt(onBoard + 9.0f * side), colorAt(inTray + 6.0f * side)};
        };
        const Vec2 side = sideOnBoard[i];
        const auto near = colours(side), far = colours(-side);

        // What is not clipped away, or covered by the mask, changes when the picture is hidden.
        engine::stage().scenes.top()->visit([&](engine::Node& node) {
            auto* sprite = dynamic_cast<engine::Sprite*>(&node);
            if (sprite && sprite->picture().starts_with(Categories[i]) && sprite->tint == engine::White)
                sprite->visible = false;
        });
        EXPECT_EQ(colours(side).second, near.second) << Categories[i];
        EXPECT_EQ(colours(-side).first, far.first) << Categories[i];
        EXPECT_NE(colours(side).first, near.first) << Categories[i];
        EXPECT_NE(colours(-side).second, far.second) << Categories[i];
    }
}

TEST_F(Halves, AWrongBoxSendsThePieceBackAndItsOwnTakesItBeforeTheFingerLifts) {
    const Rect before = piece("Birds_").box;
    forget();
    down(before.centre());
    move(box("Cloths_"));
    down(piece("Flowers_").centre(), 1);
    move(box("Flowers_"), 1);
    up(box("Cloths_"));
    wait(1);
    EXPECT_EQ(sounds(), (Names{"button_general.mp3", "negative_ding_1.mp3"}));
    EXPECT_EQ(piece("Birds_").box.origin, before.origin);
    EXPECT_EQ(piece("Birds_").box.size, before.size);

    forget();
    down(before.centre());
    move(box("Birds_"));
    EXPECT_EQ(shown("Birds_").size(), 1);
    up(box("Birds_"));
    EXPECT_EQ(sounds(), (Names{"button_general.mp3", "Awesome.wav"}));
}

TEST_F(Halves, FourteenRoundsShowEveryPictureAndSixShowEveryLayout) {
    std::set<std::string> pictures;
    std::set<std::vector<long>> layouts;
    for (int round = 0; round < 14; ++round) {
        std::vector<long> layout;
        std::set<std::pair<long, long>> places;
        for (const std::string& category : Categories) {
            pictures.insert(find(category).picture);
            layout.push_back(std::lround(piece(category).centre().x));
            for (const Vec2 at : {box(category), piece(category).centre()})
                places.emplace(std::lround(at.x), std::lround(at.y));
        }
        EXPECT_EQ(places.size(), 12);
        if (round < 6) layouts.insert(layout);
        solve();
        wait(4.5);
    }
    EXPECT_EQ(pictures.size(), 73);
    EXPECT_EQ(layouts.size(), 6);
}

TEST_F(Halves, TheIdleExclamationsGoOnInTheJigsaw) {
    forget();
    wait(8.1);
    EXPECT_EQ(sounds(), Names{"ahahaha.mp3"});

    game::Puzzle_Index = 4;
    open("Puzzle_4_6_Screen");
    wait(2);
    forget();
    wait(28.1);
    EXPECT_EQ(sounds(), (Names{"ohhhhh.mp3", "ooh-ahh.mp3", "ahahaha.mp3"}));

    engine::stage().settings.setInt("Randomaly_Call_Exp", 7);
    forget();
    wait(10);
    EXPECT_EQ(sounds(), Names{});
}

} // namespace
} // namespace playtest
