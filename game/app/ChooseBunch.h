/*
 * Declares the chooser screen: a scrolling view of icons, a home button, and three pages that tie
 * a dot on the computer to a scroll offset. The intro moves through its stages by way of
 * `continueIntro`, which takes the next stage and a delay.
 */
#pragma once

#include "engine/widgets/ScrollView.h"
#include "game/app/SceneLayer.h"

#include <array>

namespace game {

/// The hub: a smiling computer whose screen scrolls through the twenty activities.
class ChooseBunch : public SceneLayer {
    enum class ChooserIntroStage { SetUp = 1, FirstPage = 2, SecondPage = 3, LastIcons = 4, Finished = 5 };
    enum class DotState { Armed = 1, Chosen = 2 };

    // The dots stand 65 design points apart, but the offsets are uneven: the second page lies 800
    // from the first, and the last only 390 further, at -1190.
    struct Page {
        float dotX;   ///< On the computer.
        float offset; ///< Of the icon view.
        Ref<Sprite> HitDot;
        Ref<Sprite> PageDot;
        DotState state = DotState::Armed;
    };

    bool setUp() override;
    void onUncovered() override;
    void addComputer();
    void addIcons();

    void FirstTime_Load_ScrollView();
    void popIn(int entry, float delay, bool withSound);
    void popInPage(int firstEntry);
    void continueIntro(ChooserIntroStage next, float delay);

    void TouchOnSprite() override;
    void OnBackKey() override;
    void turnTo(const Page& chosen);
    void onScrollViewAction_4(int entry, ButtonEvent event);

    Ref<Sprite> Background, HomeButton, Computer;
    Ref<ScrollView> IconView;
    std::vector<Ref<Sprite>> Icons;
    std::array<Page, 3> pages{
        {{.dotX = 431, .offset = 0}, {.dotX = 496, .offset = -800}, {.dotX = 561, .offset = -1190}}};
    ChooserIntroStage introStage = ChooserIntroStage::SetUp;
};

} // namespace game
