/*
 * Builds a chooser screen: a scrolling view of icons in two rows, with dots below that jump to its
 * pages. The first visit plays an intro, a chain of stages in which each sets the next and calls
 * the same method again after a delay. Taps on the dots and the home button go through
 * TouchOnSprite, while the icons report through the scroll view's button handler. The state of
 * each dot decides whether it answers, and both paths change it.
 */
#include "game/app/ChooseBunch.h"

#include "engine/Stage.h"
#include "game/app/ChooserEntry.h"
#include "game/app/InterfaceJNI.h"
#include "game/app/SceneManager.h"

#include <algorithm>

namespace game {
namespace {

constexpr int IconsPerPage = 8;

const char* dotPicture(bool chosen) { return chosen ? "LevelScreen_green_dot.png" : "LevelScreen_red_dot.png"; }

} // namespace

bool ChooseBunch::setUp() {
    Background = addBackdrop("LevelScreen_bg.png");
    HomeButton = addHomeButton(1000);
    addComputer();
    addIcons();

    InterfaceJNI::BannerHide();
    // An absent key reads as 0. The mark is stored before the intro starts, so leaving halfway
    // does not bring it back on the next visit.
    if (stage().settings.getInt("LoadScrollView") == 0) {
        stage().settings.setInt("LoadScrollView", 1);
        FirstTime_Load_ScrollView();
    }
    playBackgroundMusic("BGSound_Level.mp3");
    return true;
}

void ChooseBunch::onUncovered() { stage().pictures.releaseMemory(); }

void ChooseBunch::addComputer() {
    Computer = place("LevelScreen_Computer.png", {568, 320});
    // The open eye is listed twice, so it shows for two frames out of three.
    Computer->addSprite("LevelScreen_eye.png", {.at = {497, 585}})
        ->run(forever(frames(1, {"LevelScreen_eyeblink.png", "LevelScreen_eye.png", "LevelScreen_eye.png"})));
    Computer->addSprite("LevelScreen_lips1.png", {.at = {496, 536}})
        ->run(forever(frames(1, {"LevelScreen_lips2.png", "LevelScreen_lips1.png"})));

    for (Page& page : pages) {
        const char* picture = dotPicture(&page == &pages.front());
        // This sprite is invisible at opacity 0 and a little larger than the dot drawn over it,
        // which widens the area that takes a tap.
        page.HitDot = Computer->addSprite(picture, {.at = {page.dotX, 73}, .scale = 1.15f, .opacity = 0});
        page.PageDot = Computer->addSprite(picture, {.at = {page.dotX, 73}});
    }
}

void ChooseBunch::addIcons() {
    IconView = Computer->add<ScrollView>({.at = {480, 490}, .anchor = {0.5f, 1}}, Vec2(820, 405), 2010.0f);
    for (int entry = 1; entry <= ChooserEntryCount; ++entry) {
        // Entries fill the columns from top to bottom: 1 lies at (100, 315), 2 at (100, 115) and 3
        // at (300, 315).
        const int column = (entry - 1) / 2;
        const Vec2 at(100 + 200 * column, entry % 2 == 1 ? 315 : 115);
        Icons.push_back(IconView->addButton(numbered("LevelScreen_%d.png", entry), {.at = at},
                                            [this, entry](ButtonEvent event) { onScrollViewAction_4(entry, event); }));
    }
    // The view's lower edge crosses the dots, which answer in the whole of their boxes.
    for (const Page& page : pages) IconView->leaveTouchesOn(page.HitDot);
}

/// One step of the intro, in which the icons pop in while the view scrolls to its end and back.
void ChooseBunch::FirstTime_Load_ScrollView() {
    switch (introStage) {
    case ChooserIntroStage::SetUp:
        IconView->touchEnabled = false;
        // Icons start at scale 0 and only popIn enlarges them, so an icon that the later stages
        // left out would stay invisible.
        for (const Ref<Sprite>& icon : Icons) icon->scale = 0;
        [[fallthrough]];
    case ChooserIntroStage::FirstPage:
        popInPage(1);
        // The eighth icon starts after 0.7 seconds and grows for 0.2, so the page is complete when
        // the next stage begins.
        continueIntro(ChooserIntroStage::SecondPage, 0.9f);
        break;
    case ChooserIntroStage::SecondPage:
        IconView->scrollTo(IconView->rightEnd(), 3.3f);
        popInPage(1 + IconsPerPage);
        continueIntro(ChooserIntroStage::LastIcons, 0.9f);
        break;
    case ChooserIntroStage::LastIcons:
        // The last four entries are named one by one, so there must be at least 20 icons.
        popIn(17, 0, true);
        popIn(18, 0.2f, false);
        popIn(19, 0.3f, true);
        popIn(20, 0.6f, false);
        run(sequence(wait(0.8f), playSound("button_general.mp3")));
        continueIntro(ChooserIntroStage::Finished, 1.8f);
        break;
    case ChooserIntroStage::Finished:
        IconView->touchEnabled = true;
        // This replaces the scroll to the right end about 2.7 seconds into its 3.3. The easing has
        // left only about a thousandth of the way by then, so the turn shows no jump.
        IconView->scrollTo(0, 3);
        break;
    }
}

void ChooseBunch::popIn(int entry, float delay, bool withSound) {
    const Action grow = scaleTo(0.2f, 1);
    // Entries count from 1, the vector from 0.
    Icons[entry - 1]->run(sequence(wait(delay), withSound ? together(playSound("button_general.mp3"), grow) : grow));
}

void ChooseBunch::popInPage(int firstEntry) {
    // The icons start 0.1 seconds apart, and every other one makes a sound.
    for (int i = 0; i < IconsPerPage; ++i) popIn(firstEntry + i, 0.1f * static_cast<float>(i), i % 2 == 0);
}

void ChooseBunch::continueIntro(ChooserIntroStage next, float delay) {
    introStage = next;
    after(delay, [this] { FirstTime_Load_ScrollView(); });
}

void ChooseBunch::TouchOnSprite() {
    // Only an armed dot is found, so a tap on the dot of the page just turned to does nothing.
    const auto page =
        std::ranges::find_if(pages, [&](const Page& p) { return p.state == DotState::Armed && touched(p.HitDot); });
    if (touched(HomeButton)) {
        CallSound(ToolClick);
        SceneManager::replaceWithTitle();
    } else if (page != pages.end()) {
        turnTo(*page);
    }
}

void ChooseBunch::OnBackKey() { SceneManager::replaceWithTitle(); }

void ChooseBunch::turnTo(const Page& chosen) {
    // Pages are told apart by address, so the argument must be an element of pages and not a copy.
    for (Page& page : pages) {
        page.PageDot->setPicture(dotPicture(&page == &chosen));
        page.state = &page == &chosen ? DotState::Chosen : DotState::Armed;
    }
    CallSound(ToolClick);
    IconView->jumpTo(chosen.offset);
}

void ChooseBunch::onScrollViewAction_4(int entry, ButtonEvent event) {
    if (event == ButtonEvent::Began || event == ButtonEvent::Moved) {
        // A press on an icon may become a drag away from the page, so the lit dot is armed as well
        // and can bring the view back.
        for (Page& page : pages) page.state = DotState::Armed;
    } else if (event == ButtonEvent::Ended) {
        // A press that turned into a drag arrives as Cancelled, which matches neither branch, so
        // scrolling opens nothing.
        CallSound("MenuOpen.mp3");
        openChooserEntry(entry);
    }
}

} // namespace game
