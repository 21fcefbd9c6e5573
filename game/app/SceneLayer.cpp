/*
 * Gives the screens their shared layout, input and effects. The constructor derives the scales
 * from the window, and the placement helpers turn design points into window points with them. A
 * touch is stored in `TouchPoint` before `TouchOnSprite` runs, so that `touched` can test nodes
 * against it. The free functions wrap sound, particles and common motions.
 */
#include "game/app/SceneLayer.h"

#include "engine/Stage.h"
#include "engine/scene/Particles.h"
#include "game/app/InterfaceJNI.h"
#include "game/app/Progress.h"
#include "game/app/SceneManager.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

bool isOneOf(float pixels, std::initializer_list<float> sizes) { return std::ranges::count(sizes, pixels) > 0; }

} // namespace

// Each member is computed from the one before it, so their order of declaration in the class
// matters.
SceneLayer::SceneLayer()
    : WindowSize(stage().windowSize()), DesignScale(WindowSize / DesignSize),
      MinScale(std::min(DesignScale.x, DesignScale.y)) {}

Vec2 SceneLayer::centred(Vec2 design, float column) const {
    // With scales of 1.5 and 1, a point at x = 568 in column 568 lands at 568 + 0.5 x 568 = 852,
    // just where stretching puts it. In a window limited by its width the shift is zero.
    return design * MinScale + Vec2((DesignScale.x - MinScale) * column, 0);
}

// When the height limits the scale, the design fills it and no lift is left.
Vec2 SceneLayer::liftedBy(float pixels) const { return {0, std::min(pixels, WindowSize.y - DesignSize.y * MinScale)}; }

Vec2 SceneLayer::fishingPlace(Vec2 design) const {
    return centred(design, 610) + liftedBy(isOneOf(WindowSize.x, {768, 1024, 1536, 2048}) ? 150 : 0);
}

Vec2 SceneLayer::countingChooserPlace(Vec2 design) const {
    // Compares exact pixel sizes, so a window even one pixel off counts as no tablet.
    const bool tablet = isOneOf(WindowSize.x, {1024, 2048}) || isOneOf(WindowSize.y, {1024, 2048});
    return GetPositionMin(design) + (tablet ? Vec2(100, -70) : Vec2(0));
}

Ref<Sprite> SceneLayer::place(const std::string& picture, Vec2 design, float size, int z) {
    // Only the position is stretched; the one scale for both axes keeps the picture's shape.
    return addSprite(picture, {.at = GetPositionMin(design), .scale = size * MinScale, .z = z});
}

Ref<Sprite> SceneLayer::placeStretched(const std::string& picture, Vec2 design, int z) {
    return addSprite(picture, {.at = GetPositionMin(design), .scale = DesignScale, .z = z});
}

void SceneLayer::onTouchBegan(const Touch& touch) {
    TouchPoint = touch.at;
    TouchOnSprite();
}

void SceneLayer::onKeyReleased(Key key) {
    if (key == Key::Back) OnBackKey();
}

void SceneLayer::OnBackKey() { SceneManager::OnChooseBunch(); }

bool SceneLayer::touched(const Ref<const Node>& node) const {
    // A node that has left the tree is never touched. The point is taken into the parent's space,
    // so the test also works for nested nodes.
    return node->parent() && node->contains(node->parent()->toLocal(TouchPoint));
}

void CallSound(const std::string& name) { stage().audio.playEffect(name); }

void stopSounds() { stage().audio.stopEffects(); }

void playBackgroundMusic(const std::string& track) {
    if (stage().settings.getBool("SoundOn"))
        stage().audio.playMusic(track);
    else
        stopBackgroundMusic();
}

void stopBackgroundMusic() { stage().audio.stopMusic(); }

void InterstitialGate() {
    // Sets the flag and reads its old value in one step, so later calls ask for nothing until
    // `myCppFunction` clears it.
    if (!std::exchange(isclassloaded, true)) InterfaceJNI::IntertialCall();
}

void burst(Node& parent, const std::string& definition, const Pose& pose, float seconds) {
    // The particle node removes itself, so the caller has nothing to keep or clean up.
    parent.add<Particles>(pose, definition)->run(sequence(wait(seconds), removeSelf()));
}

Action pressPulse(float rest, float depth, float step) {
    // Both targets are absolute scales, so repeated pulses end at `rest` and do not add up.
    return sequence(scaleTo(step, depth * rest), scaleTo(step, rest));
}

Action SquashLoop(float rest, float step) {
    return forever(scaleTo(step, {rest, 0.9f * rest}), scaleTo(step, {0.9f * rest, rest}), scaleTo(step, rest));
}

} // namespace game
