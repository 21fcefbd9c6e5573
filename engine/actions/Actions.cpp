/*
 * Builds the actions that change nodes. Timed ones go through `tween`, which turns slices of time
 * into progress up to 1; relative ones reach it by way of `addAlong`, and plain moves are jumps
 * without height. Immediate ones go through `instantly`. Each hands back the time it did not use,
 * so that what follows can have it.
 */
#include "engine/actions/Actions.h"

#include "engine/Stage.h"
#include "engine/scene/Sprite.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Lets 21 frames of 1/60 s finish 0.35 s, which neither can say exactly.
constexpr double TimeTolerance = 1e-5;

Action instantly(std::function<void(Node&)> change) {
    return Action([change = std::move(change)](Run& run) -> Motion {
        // `change` is borrowed from the shared recipe, which the run's own copy of the action
        // keeps alive.
        return [&change, &run](double seconds) {
            change(run.node);
            // Needs no time, so the whole slice is left over.
            return seconds;
        };
    });
}

/// Adds `path(progress)` to a field of the node, bit by bit, so that other changes to it stay.
template <class T, class Path>
Action addAlong(float seconds, T Node::*field, Path path) {
    return tween(seconds, [=](Node& node) -> Tween {
        return [&value = node.*field, path, added = T(0)](float progress) mutable {
            const T total = path(progress);
            // Adds only what is new since the last call. A move by 10 seen at progress 0.25 and
            // then 1 adds 2.5 and then 7.5.
            value += total - added;
            added = total;
        };
    });
}

Vec2 jumpLift(float progress, float height, int jumps) {
    // The fraction is the place within the current jump. With height 40 and two jumps, progress
    // 0.25 gives 0.5 and the full lift of 40, while progress 1 gives 0 and so lands. No jumps
    // means no lift.
    const float arc = glm::fract(progress * static_cast<float>(jumps));
    return {0, height * 4 * arc * (1 - arc)};
}

// Throws std::bad_cast when the node is not a sprite.
Sprite& asSprite(Node& node) { return dynamic_cast<Sprite&>(node); }

} // namespace

Action tween(float seconds, std::function<Tween(Node&)> begin) {
    return Action([seconds, begin = std::move(begin)](Run& run) -> Motion {
        // `begin` runs when the motion is made, at the action's first update, so starting values
        // are captured then and afresh for each run.
        return [seconds, apply = begin(run.node), elapsed = 0.0](double slice) mutable -> std::optional<double> {
            elapsed += slice;
            // A tween of zero seconds fails this test at once, so the division below never meets a
            // zero.
            if (elapsed + TimeTolerance < seconds) {
                apply(static_cast<float>(elapsed / seconds));
                return std::nullopt;
            }
            // Ends on exactly 1, however the frames fell.
            apply(1);
            // Two slices of 0.3 s into a tween of 0.5 s leave 0.1 s. The tolerance can end it
            // slightly early, which must not give a negative rest.
            return std::max(elapsed - seconds, 0.0);
        };
    });
}

Action wait(float seconds) {
    return tween(seconds, [](Node&) -> Tween { return [](float) {}; });
}

Action moveTo(float seconds, Vec2 position) { return jumpTo(seconds, position, 0, 0); }

Action moveBy(float seconds, Vec2 offset) { return jumpBy(seconds, offset, 0, 0); }

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return tween(seconds, [=](Node& node) -> Tween {
        return [=, &node, from = node.position](float progress) {
            // Sets the position outright, so other changes made to it meanwhile are lost, unlike
            // with `jumpBy`.
            node.position = glm::mix(from, position, progress) + jumpLift(progress, height, jumps);
        };
    });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return addAlong(seconds, &Node::position,
                    [=](float progress) { return offset * progress + jumpLift(progress, height, jumps); });
}

Action scaleTo(float seconds, Scale scale) {
    return tween(seconds, [scale](Node& node) -> Tween {
        return [&node, from = node.scale.factors(), to = scale.factors()](float progress) {
            // Each axis is mixed by itself; going from 1 to -1 passes through 0 halfway, as a card
            // does when it is flipped.
            node.scale = glm::mix(from, to, progress);
        };
    });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) -> Tween {
        // The remainder lies within -180 to 180, which gives the shorter way round. From 350 to 10
        // it is 20: the node starts at -10, the same angle as 350, and ends at 10.
        return [&node, degrees, turn = std::remainder(degrees - node.rotation, 360.0f)](float progress) {
            node.rotation = degrees - turn * (1 - progress);
        };
    });
}

Action rotateBy(float seconds, float degrees) {
    // Not reduced to the shorter way, so 720 makes two full turns.
    return addAlong(seconds, &Node::rotation, [degrees](float progress) { return degrees * progress; });
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [opacity](Node& node) -> Tween {
        return [&node, from = node.opacity, opacity](float progress) {
            // Opacity is whole, so it is rounded: halfway from 0 to 255 is 127.5, which gives 128.
            node.opacity = static_cast<int>(std::lround(std::lerp(from, opacity, progress)));
        };
    });
}

Action frames(float secondsEach, std::vector<std::string> pictures) {
    std::vector<Action> steps;
    for (std::string& picture : pictures) {
        steps.push_back(instantly([name = std::move(picture)](Node& node) { asSprite(node).setPicture(name); }));
        // The last picture gets its wait too, so three pictures at 0.1 s take 0.3 s.
        steps.push_back(wait(secondsEach));
    }
    return sequence(std::move(steps));
}

Action call(std::function<void()> callback) {
    return instantly([callback = std::move(callback)](Node&) { callback(); });
}

Action show() {
    return instantly([](Node& node) { node.visible = true; });
}

Action hide() {
    return instantly([](Node& node) { node.visible = false; });
}

Action flipX(bool flipped) {
    return instantly([flipped](Node& node) { asSprite(node).flippedX = flipped; });
}

Action flipY(bool flipped) {
    return instantly([flipped](Node& node) { asSprite(node).flippedY = flipped; });
}

Action playSound(std::string name) {
    // The stage is looked up when the action runs, so the action can be made before there is one.
    return call([name = std::move(name)] { stage().audio.playEffect(name); });
}

Action removeSelf() {
    return instantly([](Node& node) { node.remove(); });
}

} // namespace engine
