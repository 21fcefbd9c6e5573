/*
 * Keeps a tree of nodes and walks it for time, drawing and pixels. A parent owns its children
 * through `childNodes`, while `parentNode` is a plain pointer back, so each change to the tree
 * must update both. Children stay sorted by depth, then arrival, which lets one partition point
 * split those drawn behind the node from those in front. Updates first list the due runs and then
 * advance them, so a run can be stopped between the two steps.
 */
#include "engine/scene/Node.h"

#include "engine/Stage.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

Node::~Node() {
    // Someone else may still hold a child, and its plain pointer must not outlast this node.
    for (const Ref<Node>& child : childNodes) child->parentNode = nullptr;
}

Ref<Sprite> Node::addSprite(const std::string& picture, const Pose& pose) { return add<Sprite>(pose, picture); }

void Node::adopt(Ref<Node> child) {
    child->detach();
    // A fresh number puts the child after its equals in z, even if it was already a child here. It
    // must be set before the sorted insertion, which reads it.
    child->arrival = arrivals++;
    insertInOrder(std::move(child));
}

void Node::insertInOrder(Ref<Node> child) {
    const auto order = [](const Ref<Node>& node) { return std::pair(node->depth, node->arrival); };
    const auto place = std::ranges::upper_bound(childNodes, order(child), {}, order);
    child->parentNode = this;
    childNodes.insert(place, std::move(child));
}

Ref<Node> Node::detach() {
    // The parent's list may hold the last reference; without `self`, erasing it would destroy this
    // node in the middle of the call.
    Ref<Node> self = shared_from_this();
    if (parentNode) std::erase(std::exchange(parentNode, nullptr)->childNodes, self);
    return self;
}

void Node::remove() { detach()->endRuns(); }

void Node::removeChildren() {
    for (const Ref<Node>& child : std::exchange(childNodes, {})) {
        child->parentNode = nullptr;
        child->endRuns();
    }
}

// Dropping the runs also drops what their callbacks captured, which may be this very node.
void Node::endRuns() {
    // The flag is for `advanceTree`, which may already have listed this run and holds it itself:
    // it skips what is marked here.
    for (const auto& run : std::exchange(runs, {})) run->stopped = true;
    for (const Ref<Node>& child : childNodes) child->endRuns();
}

void Node::setZ(int z) {
    depth = z;
    // `owner` is read before `detach` clears the pointer. The arrival number stays, so a node sent
    // from z 0 to 5 and back regains its old place among its siblings.
    if (Node* owner = parentNode) owner->insertInOrder(detach());
}

void Node::setPose(const Pose& pose) {
    position = pose.at;
    scale = pose.scale;
    anchor = pose.anchor;
    rotation = pose.rotation;
    opacity = pose.opacity;
    tint = pose.tint;
    visible = pose.visible;
    setZ(pose.z);
}

Transform Node::toParent() const {
    const float angle = glm::radians(rotation);
    // The minus makes positive angles clockwise: at 90 degrees `across` points down and `up`
    // points right.
    const Vec2 turn = rotation == 0 ? Vec2(1, 0) : Vec2(std::cos(angle), -std::sin(angle));
    const Vec2 across = turn * scale.x;
    const Vec2 up = Vec2(-turn.y, turn.x) * scale.y;
    const Vec2 pivot = anchor * size();
    // Shifts the origin so that the anchor lands on `position`. A 100 by 40 node at scale 2,
    // unturned and anchored at its middle, has its pivot at (50, 20) and its lower left corner at
    // `position` - (100, 40).
    return {glm::vec3(across, 0), glm::vec3(up, 0), glm::vec3(position - across * pivot.x - up * pivot.y, 1)};
}

Transform Node::toWindow() const { return parentNode ? parentNode->toWindow() * toParent() : toParent(); }

Vec2 Node::toLocal(Vec2 windowPoint) const { return mapPoint(glm::inverse(toWindow()), windowPoint); }

RunHandle Node::start(Action action, Run::Kind kind) {
    return RunHandle(runs.emplace_back(std::make_shared<Run>(Run{*this, std::move(action), kind})));
}

RunHandle Node::run(Action action) { return start(std::move(action), Run::Kind::Action); }

RunHandle Node::every(float seconds, std::function<void()> callback) {
    return schedule(forever(wait(seconds), call(std::move(callback))));
}

RunHandle Node::after(float seconds, std::function<void()> callback) {
    return schedule(sequence(wait(seconds), call(std::move(callback))));
}

void Node::stopActions() {
    for (const auto& run : runs)
        if (run->kind == Run::Kind::Action) run->stopped = true;
}

void Node::collectRuns(std::vector<DueRun>& due) {
    std::erase_if(runs, [](const auto& run) { return run->stopped; });
    for (const auto& run : runs) due.push_back({shared_from_this(), run});
    for (const Ref<Node>& child : childNodes) child->collectRuns(due);
}

// Listing the runs first leaves callbacks free to change the tree, and what they start waits for the next update.
void Node::advanceTree(double seconds) {
    std::vector<DueRun> due;
    collectRuns(due);
    for (const auto& [node, run] : due) {
        // Pausing holds back only the node's own actions, not its schedules or its children's
        // actions. `stopped` is tested again because an earlier callback in this pass may have
        // ended the run.
        const bool paused = node->actionsPaused && run->kind == Run::Kind::Action;
        if (!run->stopped && !paused) run->advance(seconds);
    }
}

Node::ChildIterator Node::firstChildInFront() const {
    // A binary search, which relies on the list being sorted by depth.
    return std::ranges::partition_point(childNodes, [](const Ref<Node>& child) { return child->depth < 0; });
}

void Node::visit(const std::function<void(Node&)>& visitor) {
    const auto visitChild = [&](const Ref<Node>& child) { child->visit(visitor); };
    const auto front = firstChildInFront();
    // Both loops use iterators into `childNodes`, which adding or removing a child would
    // invalidate.
    std::for_each(childNodes.cbegin(), front, visitChild);
    visitor(*this);
    std::for_each(front, childNodes.cend(), visitChild);
}

void Node::releasePixels() {
    visit([](Node& node) { node.releaseOwnPixels(); });
}

void Node::restorePixels() {
    std::vector<std::string> names;
    visit([&](const Node& node) { node.namePictures(names); });
    stage().pictures.loadAll(names);
    visit([](Node& node) { node.restoreOwnPixels(); });
}

void Node::draw(Painter& painter, const Transform& parentToTarget) const {
    // The transform grows on the way down, so a node's own pose is applied before that of its
    // parent.
    if (visible) paintTree(painter, parentToTarget * toParent());
}

void Node::paintTree(Painter& painter, const Transform& toTarget) const {
    const auto drawChild = [&](const Ref<Node>& child) { child->draw(painter, toTarget); };
    const auto front = firstChildInFront();
    std::for_each(childNodes.begin(), front, drawChild);
    paint(painter, toTarget);
    std::for_each(front, childNodes.end(), drawChild);
}

} // namespace engine
