#pragma once

#include "engine/Geometry.h"
#include "engine/render/Graphics.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

using engine::Rect;
using engine::Vec2;

struct Options {
    Vec2 size{1136, 640};
    std::uint32_t seed = 1;
    std::string dataFolder;       ///< Empty for a fresh temporary one.
    bool drawsEveryFrame = false; ///< As the host does. Slower, but the memory and time that drawing costs count.
};

/// Something that the game did: "sound", "music", "particles", "host" and "missing" have a name;
/// "sounds-stop", "music-stop", "vibrate" and "end" have none.
struct Event {
    double time = 0;
    std::string kind;
    std::string name;
};

/// A sprite or a label of the top scene.
struct Seen {
    std::string picture;
    std::optional<std::string> text; ///< Only a label has one.
    Rect box;                        ///< In window pixels.
    int opacity = 255;
    engine::Color tint;
    bool visible = true; ///< False when it, or a node above it, is hidden.

    Vec2 centre() const { return box.centre(); }
};

/// The real game without a window, started on its title screen, on a clock that moves only when it is told to.
/// Points are window pixels. What cannot be done as asked throws a `std::invalid_argument`.
class Playtest {
public:
    static constexpr int FramesPerSecond = 60;

    explicit Playtest(const Options& options = {});
    ~Playtest();

    /// Makes the chooser the root if it is not, calls `SceneManager::On<screen>` and runs a frame.
    void open(const std::string& screen);
    void frame();
    void wait(double seconds);

    // Each event is followed by a frame.
    void down(Vec2 point, int finger = 0);
    void move(Vec2 point, int finger = 0);
    void up(Vec2 point, int finger = 0);
    void tap(Vec2 point);
    void back();

    /// Down on the first point, along the lines in moves of at most 8 pixels, and up on the last.
    void drag(const std::vector<Vec2>& points);

    /// The moves of such a drag alone, for a finger that is down at `from`.
    void slide(Vec2 from, Vec2 to, int finger = 0);

    /// Draws the frame as the host would, and waits until that is done.
    void draw();
    void shot(const std::string& file);
    engine::Color colorAt(Vec2 point);
    engine::Bitmap photo(); ///< The frame, top row first.

    std::vector<Seen> tree() const;         ///< In drawing order, hidden ones included.
    std::vector<std::string> stack() const; ///< The screens' class names, the root first.
    double time() const;

    std::vector<Event> events; ///< Grows until someone clears it.

private:
    struct Machine;

    void record(std::string kind, std::string name);

    long frameCount = 0;
    bool goBackAsked = false;
    bool drawsEveryFrame;
    std::unique_ptr<Machine> machine;
};

} // namespace playtest
