/*
 * Queues requests and carries them out later, in the order they were made. After the queued
 * changes, applyChanges marks the scenes below the top as covered and wakes a top that was covered
 * until then. releaseCovered drops the pixels of covered scenes, and holdsPixels remembers this,
 * so that uncovering loads them again only where they were dropped.
 */
#include "engine/scene/SceneStack.h"

#include "engine/Stage.h"

#include <algorithm>
#include <span>
#include <utility>

namespace engine {

SceneStack::~SceneStack() {
    // Scenes still waiting in the queue never reached the stack, so shrinkTo would miss them.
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
    // The queue is emptied before the loop, so a change asked for while these are applied waits
    // for the next call.
    for (const Change& change : std::exchange(changes, {})) apply(change);
    if (scenes.empty()) return;
    for (const Ref<Layer>& below : std::span(scenes).first(scenes.size() - 1)) below->isCovered = true;
    if (const Ref<Layer>& top = scenes.back(); std::exchange(top->isCovered, false)) {
        if (!std::exchange(top->holdsPixels, true)) top->restorePixels();
        top->onUncovered();
    }
}

void SceneStack::releaseCovered() {
    bool released = false;
    for (const Ref<Layer>& scene : scenes)
        if (scene->isCovered && std::exchange(scene->holdsPixels, false)) {
            scene->releasePixels();
            released = true;
        }
    if (released) stage().pictures.handBackFreedMemorySometimes();
}

void SceneStack::apply(const Change& change) {
    // The max keeps the unsigned subtraction from wrapping: 0 scenes give 0, 3 give 2.
    const std::size_t allButTop = std::max<std::size_t>(scenes.size(), 1) - 1;
    switch (change.step) {
    case Step::Push: break;
    case Step::Run: shrinkTo(0); break;
    case Step::Replace: shrinkTo(allButTop); break;
    // With one scene allButTop is 0, and the max raises it to 1, which keeps the root.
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
