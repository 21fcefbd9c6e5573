#pragma once

#include "engine/Geometry.h"
#include "engine/actions/Action.h"

#include <string>
#include <vector>

namespace engine {

class Painter;
class Sprite;

/// Keeps a node alive. A node that has left the tree is inert, but safe to use for as long as someone holds it.
template <class T>
using Ref = std::shared_ptr<T>;

/// How a node starts out. Name only what differs, in this order: `{.at = {568, 320}, .scale = MinScale, .z = 5}`.
struct Pose {
    Vec2 at{};
    Scale scale;
    Vec2 anchor{0.5f, 0.5f};
    float rotation = 0;
    int opacity = 255;
    Color tint = White;
    bool visible = true;
    int z = 0;
};

/// A place in the scene tree. By itself it shows nothing and has no size, but it carries children and runs actions.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Vec2 position{};         ///< Of the anchor, from the lower left corner of the parent's picture.
    Scale scale;             ///< About the anchor.
    Vec2 anchor{0.5f, 0.5f}; ///< As fractions of the size.
    float rotation = 0;      ///< Degrees, clockwise about the anchor.
    int opacity = 255;       ///< 0 to 255. Like the tint it stays on this node.
    Color tint = White;
    bool visible = true; ///< Hiding hides the children too; boxes and actions are not affected.
    int tag = 0;
    std::string name;

    /// Makes a `T` from the arguments and adds it as a child.
    template <class T, class... Arguments>
    Ref<T> add(const Pose& pose, Arguments&&... arguments) {
        auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        child->setPose(pose);
        adopt(child);
        return child;
    }
    Ref<Sprite> addSprite(const std::string& picture, const Pose& pose = {});

    /// Takes the node as a child, from its parent if it has one. Its actions go on.
    void adopt(Ref<Node> child);

    /// Leaves the tree, and ends the actions and schedules of this node and all below it.
    void remove();
    void removeChildren();

    Node* parent() const { return parentNode; }
    const std::vector<Ref<Node>>& children() const { return childNodes; } ///< In drawing order.

    /// Children of negative z are drawn behind their parent; those of equal z in the order they were added.
    int z() const { return depth; }
    void setZ(int z);
    void setPose(const Pose& pose);

    /// In the node's own units, before scaling.
    virtual Vec2 size() const { return {0, 0}; }

    /// The box round the moved, scaled and turned node, in its parent's space.
    Rect box() const { return mapRect(toParent(), {{0, 0}, size()}); }
    Rect windowBox() const { return mapRect(toWindow(), {{0, 0}, size()}); }

    /// Whether the box contains a point of the parent's space.
    bool contains(Vec2 point) const { return box().contains(point); }

    /// From the window to the space that this node's children are placed in, and back.
    Vec2 toLocal(Vec2 windowPoint) const;
    Vec2 toWindow(Vec2 localPoint) const { return mapPoint(toWindow(), localPoint); }
    Transform toParent() const;
    Transform toWindow() const;

    /// False when this node or one above it is hidden.
    bool shown() const { return visible && (!parentNode || parentNode->shown()); }

    /// Starts the action with the next update.
    RunHandle run(Action action);
    void stopActions();
    void pauseActions() { actionsPaused = true; }
    void resumeActions() { actionsPaused = false; }

    /// Scheduled callbacks. Stopping or pausing the node's actions leaves them alone; the handle cancels them.
    RunHandle every(float seconds, std::function<void()> callback);
    RunHandle after(float seconds, std::function<void()> callback);

    /// Visits this node and all below it in drawing order, hidden ones too. The visitor must not change the tree.
    void visit(const std::function<void(Node&)>& visitor);

    /// Gives time to every action and schedule that has been started on this node or below.
    void advanceTree(double seconds);

    /// Draws this node and all below it; `parentToTarget` maps its parent's space to pixels.
    void draw(Painter& painter, const Transform& parentToTarget) const;

    /// Lets go of the pixels that this node and all below it draw with, and takes them up again. In between the tree
    /// keeps its boxes and its state, but shows nothing; it is how a covered scene waits.
    void releasePixels();
    void restorePixels();

protected:
    /// Draws what this node itself shows; `toTarget` maps its own space to pixels.
    virtual void paint(Painter& /*painter*/, const Transform& /*toTarget*/) const {}

    /// Draws the children and, between them, the node.
    virtual void paintTree(Painter& painter, const Transform& toTarget) const;

    /// What this node itself holds of pixels. A node that holds pictures lets go of them, names them, and fetches them
    /// again once they have been loaded side by side with the others.
    virtual void releaseOwnPixels() {}
    virtual void namePictures(std::vector<std::string>& /*names*/) const {}
    virtual void restoreOwnPixels() {}

    /// Like `run`, for what `stopActions` must not end.
    RunHandle schedule(Action action) { return start(std::move(action), Run::Kind::Schedule); }

private:
    using ChildIterator = std::vector<Ref<Node>>::const_iterator;
    struct DueRun {
        Ref<Node> node; ///< Held because a callback may remove it.
        std::shared_ptr<Run> run;
    };

    RunHandle start(Action action, Run::Kind kind);
    void collectRuns(std::vector<DueRun>& due);
    void endRuns();
    void insertInOrder(Ref<Node> child);
    Ref<Node> detach();
    ChildIterator firstChildInFront() const;

    Node* parentNode = nullptr;
    std::vector<Ref<Node>> childNodes;
    std::vector<std::shared_ptr<Run>> runs;
    int depth = 0;
    unsigned arrival = 0; ///< Its place among the children that its parent has ever had.
    unsigned arrivals = 0;
    bool actionsPaused = false;
};

/// Whether the boxes of two children of one parent overlap or touch.
inline bool meets(const Node& a, const Node& b) { return a.box().meets(b.box()); }

} // namespace engine
