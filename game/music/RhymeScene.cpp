/*
 * Sets up and steers a song scene from a `Rhyme`, which is held by reference and so must outlive
 * the scene. `setUp` places the shared furniture, lets the derived class fill the stage, then
 * starts the song. Touches go to the fan menu first, and to the two arrows only if it does not
 * take them.
 */
#include "game/music/RhymeScene.h"

#include "engine/Stage.h"
#include "game/app/InterfaceJNI.h"

namespace game {
namespace {

constexpr int GreyArrowOpacity = 254;
constexpr Color GreyArrowTint{166, 166, 166};

} // namespace

bool RhymeScene::setUp() {
    placeStretched("BannerAds.png", rhyme.banner, 1000);
    addBackdrop(rhyme.background);
    nextArrow = addArrow(rhyme.next);
    nextArrow->flippedX = true;
    previousArrow = addArrow(rhyme.previous);
    RhymeStage = place("johny_Dummy.png", DesignSize / 2.0f, 1, rhyme.stageZ);
    RhymeStage->opacity = 0;
    // The stage must be in place by now, since `setStage` hangs its pictures and words on it.
    setStage();
    fanMenu = std::make_unique<FanMenu>(*this, rhyme.fan);

    // The song is the activity, so it plays whatever the sound setting says.
    stopBackgroundMusic();
    stage().audio.playMusic(rhyme.song);
    InterfaceJNI::BannerShow_Header();
    return true;
}

Ref<Sprite> RhymeScene::addArrow(const Rhyme::Arrow& arrow) {
    Ref<Sprite> button = place("bt_Back.png", arrow.at, 1, 100);
    if (!arrow.opens) {
        button->opacity = GreyArrowOpacity;
        button->tint = GreyArrowTint;
    }
    return button;
}

void RhymeScene::addLyrics(Node& parent, const std::string& text) {
    const Rhyme::Lettering& look = rhyme.lyrics;
    LyricsLabel = parent.add<Label>({.at = look.at, .tint = look.colour, .z = 10}, text,
                                    Font{"Arial Bold.ttf", look.size}, look.wrapWidth);
}

void RhymeScene::TouchOnSprite() {
    if (fanMenu->press(TouchPoint)) return;
    if (!follow(nextArrow, rhyme.next)) follow(previousArrow, rhyme.previous);
}

bool RhymeScene::follow(const Ref<Sprite>& button, const Rhyme::Arrow& arrow) {
    // An arrow without a target refuses the touch before any sound, so a grey one does nothing.
    if (!arrow.opens || !touched(button)) return false;
    CallSound(ToolClick);
    arrow.opens();
    return true;
}

} // namespace game
