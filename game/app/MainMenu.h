#pragma once

#include "game/app/SceneLayer.h"

namespace game {

/// The title screen: a sky, the name, two musicians who play when tapped, and the way to the chooser.
class MainMenu : public SceneLayer {
    enum class MusicianState { Idle = 1, Tapped = 2, Playing = 3 };

    struct Musician {
        const char* notes; ///< The pattern of the five notes' names.
        float noteSeconds;
        MusicianState state = MusicianState::Idle;
    };

    bool setUp() override;
    Ref<Sprite> addCloud(const std::string& picture, Vec2 from, Vec2 to);
    void addBalloon();
    void addTitle();
    void addBoy();
    void addGirl();

    void TouchOnSprite() override;
    void OnBackKey() override;
    void Call_Music_Sound() { stepTune(boy); }
    void Call_Music_Sound_Girl() { stepTune(girl); }
    void stepTune(Musician& musician);

    Ref<Sprite> Background, Title, LikeButton, PlayButton, Balloon, Cloud1, Cloud2, BoyRig, GirlRig;
    Musician boy{.notes = "Music_1_Key_%d.mp3", .noteSeconds = 0.25f};
    Musician girl{.notes = "Music_8_Key_%d.mp3", .noteSeconds = 0.2f};
};

} // namespace game
