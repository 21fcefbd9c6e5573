#include "engine/Stage.h"
#include "game/app/Basics.h"
#include "game/app/Progress.h"
#include "tests/support/ScreenTest.h"

#include <algorithm>
#include <climits>
#include <set>

namespace playtest {
namespace {

using game::Level_Index;
using game::numbered;
using game::Puzzle_Index;

template <class Base>
class JigsawPlayer : public Base {
protected:
    void start(int pieceCount, int levelIndex, double seconds = 2) {
        Puzzle_Index = pieceCount;
        Level_Index = levelIndex;
        this->open("Puzzle_4_6_Screen");
        this->wait(seconds);
    }

    std::string picture(int k) const { return numbered("Puzzle_%d_%d_%d.png", Puzzle_Index, Level_Index, k); }
    Seen piece(int k) const { return this->find(picture(k)); }

    /// Of a free cell, which is the smallest unseen sprite with its piece's picture.
    Vec2 cell(int k) const {
        std::vector<Seen> unseen = this->all(picture(k));
        std::erase_if(unseen, [](const Seen& node) { return node.opacity != 0; });
        return std::ranges::min(unseen, {}, [](const Seen& node) { return node.box.size.x; }).centre();
    }

    void solve(Vec2 miss = {}) {
        for (int k = 1; k <= Puzzle_Index; ++k) this->drag({piece(k).centre(), cell(k) + miss});
    }
};

using Jigsaw = JigsawPlayer<ScreenTest>;
using JigsawAtEverySize = JigsawPlayer<SizedScreenTest>;
AT_EVERY_SIZE(JigsawAtEverySize);

TEST_P(JigsawAtEverySize, BothSizesAreSolvedByRoughDropsAndTheLastPictureLeadsToTheFirst) {
    for (const auto& [pieces, pictures] : {std::pair{4, 12}, {6, 9}}) {
        SCOPED_TRACE(pieces);
        forget();
        start(pieces, pictures - 1);
        EXPECT_EQ(Level_Index, pictures);
        EXPECT_EQ(sounds(), Names(pieces, "button_touch.mp3"));

        solve({units(30), units(-30)});
        wait(3);
        EXPECT_FALSE(heard("negative_ding_1.mp3"));
        EXPECT_EQ(timesHeard("done.mp3"), 1);
        EXPECT_EQ(timesHeard("Stack_Complete.mp3"), 1);
        EXPECT_EQ(std::ssize(shown(numbered("Puzzle_%d_%d_", pieces, pictures))), pieces);

        wait(2);
        EXPECT_EQ(std::ssize(shown(numbered("Puzzle_%d_1_", pieces))), pieces);
    }
}

TEST_P(JigsawAtEverySize, LoosePiecesLieWithinTheWindow) {
    const Rect window{{0, 0}, windowSize};
    for (const int pieces : {4, 6})
        for (int visit = 0; visit < 6; ++visit) {
            start(pieces, visit);
            for (int k = 1; k <= pieces; ++k) {
                const Rect box = piece(k).box;
                EXPECT_TRUE(window.contains(box.origin) && window.contains(box.origin + box.size)) << picture(k);
            }
        }
}

TEST_F(Jigsaw, PlacedPiecesCloseIntoTheWholePicture) {
    for (const int pieces : {4, 6}) {
        start(pieces, 2);
        solve();
        const engine::Ref<engine::Layer> screen = engine::stage().scenes.top();
        screen->stopActions();
        wait(4);

        // Whatever shows through between the pieces changes with the board's tint.
        const auto board =
            std::ranges::find_if(screen->children(), [](auto& node) { return !node->children().empty(); });
        const auto seams = [&](engine::Color tint) {
            (*board)->tint = tint;
            std::vector<engine::Color> colours;
            for (float step = -60; step <= 60; step += 6)
                colours.push_back(colorAt(design({568, 320}) + Vec2(4 * step, 0)));
            return colours;
        };
        EXPECT_EQ(seams(engine::White), seams(engine::Black));
    }
}

TEST_F(Jigsaw, APieceDroppedOnAnotherCellGoesBackAtTraySize) {
    start(4, 0);
    const Rect before = piece(1).box;
    forget();
    drag({before.centre(), cell(3)});
    drag({cell(4), cell(1)});
    EXPECT_EQ(sounds(), (Names{"next.mp3", "negative_ding_1.mp3"}));
    EXPECT_EQ(piece(1).box.origin, before.origin);
    EXPECT_EQ(piece(1).box.size, before.size);

    // The same piece, snatched while it is still popping up.
    start(4, 0, 0.6);
    ASSERT_LT(piece(1).box.size.x, before.size.x);
    const Vec2 place = piece(1).centre();
    down(place);
    wait(1);
    up(place);
    EXPECT_NEAR(piece(1).box.size.x, before.size.x, 0.01);
}

TEST_F(Jigsaw, NeitherTrayLayoutsNorPraisesRepeatBeforeAllHaveCome) {
    start(4, 0);
    std::set<std::vector<int>> layouts;
    for (int round = 0; round < 4; ++round) {
        std::vector<int> corners;
        for (int k = 1; k <= 4; ++k) corners.push_back(2 * (piece(k).centre().x > 568) + (piece(k).centre().y > 320));
        layouts.insert(corners);
        solve();
        wait(5);
    }
    EXPECT_EQ(layouts.size(), 4);

    Names praises;
    for (std::size_t i = 0; i + 1 < events.size(); ++i)
        if (events[i].name == "abcItemTouched_ShapeScreen.plist") praises.push_back(events[i + 1].name);
    ASSERT_EQ(praises.size(), 16);
    EXPECT_EQ(std::set(praises.begin(), praises.begin() + 10).size(), 10);
    EXPECT_EQ(praises[10], praises[0]);
}

TEST_F(Jigsaw, WhatOtherActivitiesLeftInTheGlobalsDoesNoHarm) {
    for (const int levelIndex : {9, -5, INT_MAX}) {
        start(6, levelIndex);
        EXPECT_TRUE(shows("Puzzle_6_1_")) << levelIndex;
    }
    start(5, 0);
    drag({{50, 320}, {568, 320}});
    EXPECT_EQ(tree().size(), 2);
}

TEST_P(JigsawAtEverySize, TheChooserLeadsFromSizeToPictureToPuzzleAndBack) {
    open("Cnt_ChooseBunch");
    forget();
    wait(1);
    EXPECT_EQ(sounds(), Names{"puzzles.mp3"});
    EXPECT_FALSE(shows("BT_setting_1.png") || shows("Level_Icon_"));

    tapOn("Puzzle_6x6_p.png");
    wait(0.1);
    EXPECT_LT(find("Level_Icon_6_9.png").centre().x, windowSize.x);
    wait(2);
    EXPECT_FALSE(find("Level_Icon_6_1.png").box.meets(find("Level_Icon_6_2.png").box));

    for (int swipe = 0; swipe < 5 && find("Level_Icon_6_3.png").centre().x > windowSize.x; ++swipe) {
        drag({design({900, 250}), design({600, 250})});
        wait(1);
    }
    const Vec2 third = find("Level_Icon_6_3.png").centre();
    tap(third);
    wait(2);
    EXPECT_TRUE(shows("Puzzle_6_3_"));

    forget();
    tapOn("Level_Screennext_button.png");
    EXPECT_EQ(recorded("host"), Names{"BannerHide"});
    EXPECT_EQ(find("Level_Icon_6_3.png").centre(), third);

    tap(third);
    back();
    EXPECT_EQ(stack(), (Names{"ChooseBunch", "Cnt_ChooseBunch"}));
    tapOn("Level_Screennext_button.png");
    wait(0.1);
    EXPECT_EQ(stack(), Names{"ChooseBunch"});
}

TEST_P(JigsawAtEverySize, TheSizeCanAlwaysBeChangedAndEachRowSweepsOnce) {
    open("Cnt_ChooseBunch");
    EXPECT_NEAR(find("Shape_BG.png").box.left(), 0, 0.01);
    EXPECT_NEAR(find("Shape_BG.png").box.top(), windowSize.y, 0.01);

    for (const bool sweeps : {true, false}) {
        wait(0.5);
        tapOn("Puzzle_4x4_p.png");
        wait(0.1);
        EXPECT_EQ(find("Level_Icon_4_1.png").centre().x < 0, sweeps);
        wait(2);

        EXPECT_LE(find("BT_setting_1.png").box.right(), windowSize.x);
        forget();
        tapOn("BT_setting_1.png");
        tapOn("BT_setting_1.png");
        EXPECT_EQ(sounds(), Names{"10 - tools selcet.mp3"});
        EXPECT_FALSE(shows("Level_Icon_"));
    }
}

TEST_F(Jigsaw, ALaterVisitToTheChooserShowsTheRowLastPlayed) {
    struct Visit {
        int puzzleIndex, levelIndex;
        const char* firstIcon;
        float offset;
    };
    open("Cnt_ChooseBunch");
    for (const Visit& visit : {Visit{4, 3, "Level_Icon_4_1.png", -100},
                               {4, 8, "Level_Icon_4_1.png", -4100},
                               {4, 12, "Level_Icon_4_1.png", -6150},
                               {4, 0, "Level_Icon_4_1.png", 0},
                               {6, 4, "Level_Icon_6_1.png", -2450},
                               {1, 10, "Level_Icon_6_1.png", 0}}) {
        Puzzle_Index = visit.puzzleIndex;
        Level_Index = visit.levelIndex;
        open("Cnt_ChooseBunch");
        EXPECT_FALSE(shows("Puzzle_borad.png"));
        EXPECT_NEAR(find(visit.firstIcon).centre().x, 460 + visit.offset, 0.01) << visit.levelIndex;
    }
}

} // namespace
} // namespace playtest
