#pragma once

#include "engine/Geometry.h"
#include "engine/actions/Action.h"

#include <concepts>
#include <string>
#include <vector>

// Times are in seconds and come first; angles are in degrees, positive clockwise.
// A "to" action reads its start when it starts; a "by" action adds to whatever else moves the node.

namespace engine {

Action wait(float seconds);
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 position, float height, int jumps);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps);
Action scaleTo(float seconds, Scale scale);
Action rotateTo(float seconds, float degrees); ///< The short way round.
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
inline Action fadeIn(float seconds) { return fadeTo(seconds, 255); }
inline Action fadeOut(float seconds) { return fadeTo(seconds, 0); }

/// Shows the pictures on a sprite in turn, each for that long, and leaves the last.
Action frames(float secondsEach, std::vector<std::string> pictures);

/// Takes the progress of a timed action, from 0 to 1.
using Tween = std::function<void(float progress)>;

/// A timed action of your own. `begin` is called when it starts, and what it returns on every frame.
Action tween(float seconds, std::function<Tween(Node&)> begin);

// These take no time.
Action call(std::function<void()> callback);
Action show();
Action hide();
Action flipX(bool flipped);
Action flipY(bool flipped);
Action playSound(std::string name);
Action removeSelf(); ///< Ends all the node's actions, this one too.

/// One after the other. Time left over by a step goes to the next.
Action sequence(std::vector<Action> steps);

/// All at once, for as long as the longest takes.
Action together(std::vector<Action> parts);

Action repeat(int times, const Action& body);
Action forever(Action body);

Action sequence(std::same_as<Action> auto... steps) { return sequence(std::vector<Action>{std::move(steps)...}); }
Action together(std::same_as<Action> auto... parts) { return together(std::vector<Action>{std::move(parts)...}); }
Action repeat(int times, std::same_as<Action> auto... steps) { return repeat(times, sequence(std::move(steps)...)); }
Action forever(std::same_as<Action> auto... steps) { return forever(sequence(std::move(steps)...)); }

} // namespace engine
