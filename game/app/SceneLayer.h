#pragma once

#include "engine/Random.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/app/Basics.h"

namespace game {

/// The base of every screen. A screen lays itself out in `setUp`, in design points that it maps to the window itself.
class SceneLayer : public Layer {
public:
    /// A screen that is ready to be shown, or null when its set-up failed.
    template <std::derived_from<SceneLayer> Screen>
    static Ref<SceneLayer> create() {
        const Ref<SceneLayer> screen = std::make_shared<Screen>();
        return screen->setUp() ? screen : nullptr;
    }

    const Vec2 WindowSize;
    const Vec2 DesignScale; ///< The window's size over the design's, on each axis.
    const float MinScale;   ///< The smaller of the two: the scale of most sprites.

    /// Stretch placement: the design covers the window.
    Vec2 GetPositionMin(Vec2 design) const { return design * DesignScale; }

    /// Centred placement: the design keeps its shape and stands on the bottom edge. In a wide window it is moved right
    /// until `column` is where stretching would put it.
    Vec2 centred(Vec2 design, float column = DesignSize.x / 2) const;

    /// A lift in window pixels, but no more than there is room for above the centred design. Tablets are told by their
    /// sides, and a laptop of 1366 x 768 has such a side without a tablet's height.
    Vec2 liftedBy(float pixels) const;

    /// Centred on the fishing tub, and lifted on the tablets.
    Vec2 fishingPlace(Vec2 design) const;

    /// Stretched, and shifted on the tablets.
    Vec2 countingChooserPlace(Vec2 design) const;

    /// A sprite at a stretched design point, `size` times `MinScale` large.
    Ref<Sprite> place(const std::string& picture, Vec2 design, float size = 1, int z = 0);

    /// A sprite at a stretched design point that is stretched with the window.
    Ref<Sprite> placeStretched(const std::string& picture, Vec2 design, int z = 0);
    Ref<Sprite> addBackdrop(const std::string& picture, int z = 0) {
        return placeStretched(picture, DesignSize / 2.0f, z);
    }
    Ref<Sprite> addHomeButton(int z = 0) { return place("Level_Screennext_button.png", {60, 580}, 1, z); }

    void TouchEnable(bool enabled) { touchEnabled = enabled; }

    /// Stores the `TouchPoint` and runs `TouchOnSprite`.
    void onTouchBegan(const Touch& touch) override;
    void onKeyReleased(Key key) final;

protected:
    SceneLayer();

    virtual bool setUp() = 0;

    /// The screen's answer to a touch that began at `TouchPoint`.
    virtual void TouchOnSprite() {}

    /// Returns to the chooser, unless the screen knows better.
    virtual void OnBackKey();

    /// Whether the last touch began in the node's box, wherever in the tree the node is.
    bool touched(const Ref<const Node>& node) const;

    Vec2 TouchPoint{}; ///< Where the last touch began.
};

/// The sound of most buttons.
inline constexpr const char* ToolClick = "10 - tools selcet.mp3";

/// Plays a sound effect. Effects never look at the sound setting.
void CallSound(const std::string& name);
void stopSounds();

/// Loops the track if the sound setting allows music, and stops the music if not.
void playBackgroundMusic(const std::string& track);
void stopBackgroundMusic();

/// Asks for an interstitial, unless one was asked for since the child last left the chooser.
void InterstitialGate();

/// Starts a particle system on the node, and removes it after that long.
void burst(Node& parent, const std::string& definition, const Pose& pose, float seconds);

/// Gives way to `depth` times the scale `rest` and comes back, `step` seconds each way.
Action pressPulse(float rest, float depth, float step = 0.15f);

/// Squashes and stretches about the scale `rest` without end, `step` seconds a move.
Action SquashLoop(float rest, float step);

} // namespace game
