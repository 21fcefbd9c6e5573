#include "engine/scene/SceneStack.h"

#include "engine/Stage.h"

#include <algorithm>
#include <utility>

namespace engine {

SceneStack::~SceneStack() {
    for (const Change& change : changes)
        if (change.scene) change.scene->remove();
    shrinkTo(0);
}

void SceneStack::run(Ref<Layer> scene) { changes.push_back({Step::Run, std::move(scene)}); }
void SceneStack::push(Ref<Layer> scene) { changes.push_back({Step::Push, std::move(scene)}); }
void SceneStack::replace(Ref<Layer> scene) { changes.push_back({Step::Replace, std::move(scene)}); }
void SceneStack::pop() { changes.push_back({Step::Pop}); }
void SceneStack::popToRoot() { changes.push_back({Step::PopToRoot}); }
void SceneStack::end() { changes.push_back({Step::End}); }

void SceneStack::applyChanges() {
    bool uncovered = false;
    for (const Change& change : std::exchange(changes, {})) {
        const std::size_t before = scenes.size();
        apply(change);
        uncovered = !change.scene && (uncovered || scenes.size() < before);
    }
    if (uncovered && !scenes.empty()) scenes.back()->onUncovered();
}

void SceneStack::apply(const Change& change) {
    const std::size_t allButTop = std::max<std::size_t>(scenes.size(), 1) - 1;
    switch (change.step) {
    case Step::Push: break;
    case Step::Run: shrinkTo(0); break;
    case Step::Replace: shrinkTo(allButTop); break;
    case Step::Pop: shrinkTo(std::max<std::size_t>(allButTop, 1)); break;
    case Step::PopToRoot: shrinkTo(1); break;
    case Step::End:
        shrinkTo(0);
        hasEnded = true;
        stage().report(Happening::End);
        break;
    }
    if (change.scene) scenes.push_back(change.scene);
}

void SceneStack::shrinkTo(std::size_t count) {
    for (; scenes.size() > count; scenes.pop_back()) scenes.back()->remove();
}

} // namespace engine
