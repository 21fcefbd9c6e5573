/*
 * Builds the animated title screen and answers its touches. Set-up places the scenery, the two
 * musicians and the buttons, and starts their endless motions. A tap on an idle musician marks it
 * as tapped and calls `stepTune`, which plays five notes and then calls itself to make the
 * musician idle again. The play button replaces this screen with the chooser.
 */
#include "game/app/MainMenu.h"

#include "engine/Stage.h"
#include "game/app/InterfaceJNI.h"
#include "game/app/Musicians.h"
#include "game/app/SceneManager.h"

namespace game {

bool MainMenu::setUp() {
    Background = addBackdrop("BG_Splash.png");
    Cloud1 = addCloud("cloud1.png", {-200, 577}, {1300, 577});
    Cloud2 = addCloud("cloud2.png", {1300, 477}, {-200, 477});
    addBalloon();
    addTitle();
    addBoy();
    addGirl();
    LikeButton = place("bt_like.png", {55, 585});
    PlayButton = place("BT_play.png", {560, 210});
    PlayButton->run(SquashLoop(MinScale, 0.5f));

    InterfaceJNI::BannerHide();
    stage().settings.setInt("LoadScrollView", 0); // The next chooser plays its intro.
    playBackgroundMusic("BGSound_Welcome.mp3");
    return true;
}

Ref<Sprite> MainMenu::addCloud(const std::string& picture, Vec2 from, Vec2 to) {
    Ref<Sprite> cloud = place(picture, from);
    // The second loop below only scales, so it can run beside this one, which only moves.
    cloud->run(forever(moveTo(12, GetPositionMin(to)), wait(0.7f), moveTo(12, GetPositionMin(from))));
    cloud->run(SquashLoop(MinScale, 0.5f));
    return cloud;
}

void MainMenu::addBalloon() {
    // One flight of 8 seconds, in which the balloon shrinks to a tenth of its size and is then
    // hidden.
    const auto riseTo = [&](Vec2 design) {
        return sequence(together(show(), moveTo(8, GetPositionMin(design)), scaleTo(8, 0.1f * MinScale)), hide());
    };
    Balloon = place("air balloon.png", {940, -200});
    // Flies from the lower left to the upper right, then from the lower right to the upper left.
    // The short moves and rescaling between flights happen while the balloon is hidden, since
    // `riseTo` shows it only when the next flight starts.
    Balloon->run(forever(scaleTo(0.1f, MinScale), moveTo(0.1f, GetPositionMin({50, -200})), riseTo({950, 1264}),
                         moveTo(0.1f, GetPositionMin({1040, -200})), scaleTo(0.1f, MinScale), riseTo({10, 1264})));
}

void MainMenu::addTitle() {
    Title = place("Title.png", {568, 1500});
    Title->run(SquashLoop(MinScale, 2.5f));
    // Drops in from y 1500 to 485, then dips to 475 and settles back at 485.
    Title->run(sequence(moveTo(0.7f, GetPositionMin({558, 485})), playSound("intro_For_Title.mp3"),
                        moveTo(0.3f, GetPositionMin({558, 475})), moveTo(0.5f, GetPositionMin({558, 485}))));
}

void MainMenu::addBoy() {
    // The negative x scale turns the boy round. The breathing loop below has to keep that sign, or
    // he would flip over as he breathes.
    const Scale mirrored{-MinScale, MinScale};
    BoyRig = addSprite("Boy_Img_boy_body.png",
                       {.at = GetPositionMin({-300, -85}), .scale = mirrored, .anchor = {0.5f, 0}, .opacity = 0});
    BoyRig->run(sequence(wait(0.6f), moveTo(0.45f, GetPositionMin({205, -85}))));
    BoyRig->run(forever(scaleTo(2, {-MinScale, 0.98f * MinScale}), scaleTo(2, mirrored)));
    Puppet(*BoyRig, boyParts()).part(BoyFace)->after(1.25f, [this] { Call_Music_Sound(); });
}

void MainMenu::addGirl() {
    const float size = 0.75f * MinScale;
    GirlRig = addSprite("Girl_Img_splashgirlboy.png",
                        {.at = GetPositionMin({1500, -5}), .scale = size, .anchor = {0.5f, 0}, .opacity = 0});
    // Breathing changes only the height, from 0.75 to 0.74 of `MinScale`; the width stays at
    // `size`.
    GirlRig->run(forever(scaleTo(2, {size, 0.74f * MinScale}), scaleTo(2, size)));
    GirlRig->run(sequence(wait(0.7f), moveTo(0.5f, GetPositionMin({966, -5}))));
    Puppet{*GirlRig, girlParts()};
}

void MainMenu::TouchOnSprite() {
    // A musician who is not idle does not take the touch, which then falls through to the tests
    // below.
    if (touched(BoyRig) && boy.state == MusicianState::Idle) {
        // `stepTune` starts a tune only from this state, so it must be set before the call.
        boy.state = MusicianState::Tapped;
        Call_Music_Sound();
    } else if (touched(GirlRig) && girl.state == MusicianState::Idle) {
        girl.state = MusicianState::Tapped;
        Call_Music_Sound_Girl();
    } else if (touched(PlayButton)) {
        CallSound("ClickOnButton.mp3");
        SceneManager::replaceWithChooser();
    } else if (touched(LikeButton)) {
        CallSound("ClickOnButton.mp3");
        InterfaceJNI::RateGame();
    }
}

// Ends the scene stack, where the base class would go to the chooser.
void MainMenu::OnBackKey() { stage().scenes.end(); }

/// Starts the tune of a musician who was tapped, and lets one who was playing rest.
void MainMenu::stepTune(Musician& musician) {
    // Reached a second time when the tune ends: the state is then `Playing`, so the musician goes
    // back to `Idle` and can be tapped again.
    if (musician.state != MusicianState::Tapped) {
        musician.state = MusicianState::Idle;
        return;
    }
    musician.state = MusicianState::Playing;

    constexpr int Notes = 5;
    std::vector<Action> tune;
    for (int note = 1; note <= Notes; ++note) {
        tune.push_back(playSound(numbered(musician.notes, note)));
        // The longer last wait lets the final note ring before the next tap counts. The boy's
        // waits add up to 4 x 0.25 + 1.2 = 2.2 seconds, the girl's to 4 x 0.2 + 1.2 = 2.0.
        tune.push_back(wait(note < Notes ? musician.noteSeconds : 1.2f));
    }
    // The reference stays valid because both musicians are members of the screen that runs this
    // action.
    run(sequence(sequence(tune), call([this, &musician] { stepTune(musician); })));
}

} // namespace game
