/*
 * Starts, advances and stops runs of actions.
 */
#include "engine/actions/Action.h"

namespace engine {

Action::Action(std::function<Motion(Run&)> begin)
    : start(std::make_shared<const std::function<Motion(Run&)>>(std::move(begin))) {}

void Run::advance(double seconds) {
    // Beginning this late lets the action read the node as it is at its first update, not as it
    // was when the run was made.
    if (!motion) motion = action.begin(*this);
    // Any returned value means finished, even 0; the time left over is dropped here.
    if (motion(seconds)) stopped = true;
}

bool RunHandle::running() const {
    const auto alive = run.lock();
    return alive && !alive->stopped;
}

void RunHandle::stop() {
    // Only marks the run, and does nothing if it is already gone.
    if (const auto alive = run.lock()) alive->stopped = true;
}

} // namespace engine
