#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// Owns the scenes. Only the top one gets time and input. Changes are asked for at any moment and happen between
/// frames.
class SceneStack {
public:
    SceneStack() = default;
    ~SceneStack();
    SceneStack(const SceneStack&) = delete;
    SceneStack& operator=(const SceneStack&) = delete;

    /// Makes this the only scene.
    void run(Ref<Layer> scene);
    void push(Ref<Layer> scene);
    void replace(Ref<Layer> scene);

    /// Neither of these takes the root away.
    void pop();
    void popToRoot();

    /// Ends the application.
    void end();
    bool ended() const { return hasEnded; }

    bool changing() const { return !changes.empty(); }
    void applyChanges();

    /// The covered scenes let go of their pictures, for the system to have once they come to a screen's worth. This
    /// waits until the scene above has shown its first frame, which would otherwise take longer to come.
    void releaseCovered();

    const std::vector<Ref<Layer>>& all() const { return scenes; } ///< The root first.
    Ref<Layer> top() const { return scenes.empty() ? nullptr : scenes.back(); }

private:
    enum class Step { Run, Push, Replace, Pop, PopToRoot, End };
    struct Change {
        Step step;
        Ref<Layer> scene;
    };

    void apply(const Change& change);
    void shrinkTo(std::size_t count);

    std::vector<Ref<Layer>> scenes;
    std::vector<Change> changes;
    bool hasEnded = false;
};

} // namespace engine
