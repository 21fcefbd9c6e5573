/*
 * Builds actions out of other actions. A motion is called with the seconds that have passed and
 * answers with nothing while it is unfinished, or with the seconds it had no use for once it is
 * done. Composites pass that remainder on, so no time is lost where one step meets the next. They
 * also look at the run's stopped flag between steps, since a step may end the run that is playing
 * it.
 */
#include "engine/actions/Actions.h"

#include <algorithm>

// A run holds its action, and so every step of it, for as long as its motion lives: motions refer to them freely.

namespace engine {

Action sequence(std::vector<Action> steps) {
    return Action([steps = std::move(steps)](Run& run) -> Motion {
        return [&steps, &run, next = steps.begin(), step = Motion()](double seconds) mutable -> std::optional<double> {
            for (; next != steps.end() && !run.stopped; ++next) {
                // A step begins only when its turn comes, so it sees the node as earlier steps
                // left it. With 0.5 s to spend and 0.3 s needed here, the next step gets 0.2 s in
                // the same frame.
                if (!step) step = next->begin(run);
                const std::optional<double> left = step(seconds);
                if (!left) return std::nullopt;
                seconds = *left;
                step = nullptr;
            }
            return seconds;
        };
    });
}

Action together(std::vector<Action> parts) {
    return Action([parts = std::move(parts)](Run& run) -> Motion {
        std::vector<Motion> begun;
        begun.reserve(parts.size());
        for (const Action& part : parts) begun.push_back(part.begin(run));

        return [&run, motions = std::move(begun)](double seconds) mutable -> std::optional<double> {
            double leastLeft = seconds;
            for (Motion& motion : motions) {
                if (run.stopped) break;
                if (const std::optional<double> left = motion(seconds)) {
                    // The part that ends last decides: leftovers of 0.3 and 0.1 s give 0.1. With
                    // no parts at all, the whole time is left over.
                    leastLeft = std::min(leastLeft, *left);
                    motion = nullptr;
                }
            }
            // Finished motions are emptied in the loop and erased only here, so the loop's
            // iterators stay valid.
            std::erase(motions, nullptr);
            return motions.empty() ? std::optional(leastLeft) : std::nullopt;
        };
    });
}

// A negative count becomes an empty sequence, which ends at once.
Action repeat(int times, const Action& body) { return sequence(std::vector<Action>(std::max(times, 0), body)); }

Action forever(Action body) {
    return Action([body = std::move(body)](Run& run) -> Motion {
        return [&body, &run, round = Motion()](double seconds) mutable -> std::optional<double> {
            while (!run.stopped) {
                const bool fresh = !round;
                if (fresh) round = body.begin(run);
                const std::optional<double> left = round(seconds);
                if (!left) break;
                round = nullptr;
                // Without this, such a body would keep the loop going for good, as the time to
                // spend never shrinks.
                if (fresh && *left >= seconds) break; // A body that takes no time runs once a frame.
                seconds = *left;
            }
            return std::nullopt;
        };
    });
}

} // namespace engine
