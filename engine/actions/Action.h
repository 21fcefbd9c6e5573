#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Node;
struct Run;

/// An action under way. Takes a slice of time in seconds and, once finished, returns what it did not need of it.
using Motion = std::function<std::optional<double>(double seconds)>;

/// A recipe for change over time; see Actions.h. It is a value that belongs to no node, so the same one can stand in a
/// table, appear twice in a sequence and run on many nodes at once.
class Action {
public:
    explicit Action(std::function<Motion(Run&)> begin);

    Motion begin(Run& run) const { return (*start)(run); }

private:
    std::shared_ptr<const std::function<Motion(Run&)>> start;
};

/// One action running on one node.
struct Run {
    enum class Kind { Action, Schedule };

    Node& node;
    Action action;
    Kind kind;
    Motion motion; ///< Empty until the first update.
    bool stopped = false;

    void advance(double seconds);
};

/// Stops an action or a schedule. It may outlive both that and its node, and forgetting it stops nothing.
class RunHandle {
public:
    RunHandle() = default;
    explicit RunHandle(const std::shared_ptr<Run>& started) : run(started) {}

    bool running() const;
    void stop();

private:
    std::weak_ptr<Run> run;
};

} // namespace engine
