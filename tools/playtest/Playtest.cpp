/*
 * Runs the game offscreen, on a clock that is a count of frames. Machine owns what the game runs
 * on, and its callbacks report back through record, which stamps each event with the current time.
 * Input goes to the stage first and a frame follows, so the game reacts within the same call.
 * Photos are rendered afresh into a canvas of their own, whether or not frames are being drawn.
 */
#include "tools/playtest/Playtest.h"

#include "engine/desktop/Window.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Label.h"
#include "game/app/AppLifecycle.h"
#include "game/app/ChooseBunch.h"
#include "game/app/Progress.h"
#include "game/app/SceneManager.h"
#include "tools/playtest/Names.h"
#include "tools/playtest/RecordingHost.h"
#include "tools/playtest/TemporaryFolder.h"

#include <cxxabi.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>
#include <utility>

using namespace engine;

namespace playtest {
namespace {

// The switch has no default, so that a compiler can warn when a new Happening lacks a name. End
// breaks out to the final return, which also gives every path a value.
const char* kindOf(Happening what) {
    switch (what) {
    case Happening::Sound: return "sound";
    case Happening::Music: return "music";
    case Happening::SoundsStop: return "sounds-stop";
    case Happening::MusicStop: return "music-stop";
    case Happening::Particles: return "particles";
    case Happening::Missing: return "missing";
    case Happening::Vibrate: return "vibrate";
    case Happening::End: break;
    }
    return "end";
}

// typeid sees the object's real class through the reference. The demangled name, such as
// game::ChooseBunch, is cut after its last colon; without a colon, rfind gives npos, which plus 1
// is 0, and the whole name stays. The demangler allocates with malloc, hence std::free.
std::string classNameOf(const Layer& screen) {
    const std::unique_ptr<char, void (*)(void*)> qualified(
        abi::__cxa_demangle(typeid(screen).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = qualified.get();
    return name.substr(name.rfind(':') + 1);
}

/// One process may run many playtests, and each starts as if the library had just been loaded.
SurfaceAttributes loadLibrary() {
    using namespace game;
    // These are globals that outlive a Playtest, so what one run left in them would otherwise leak
    // into the next.
    isclassloaded = false;
    Fish_Catch_Index_FirstTime = 0;
    for (NoRepeatHistory* history : {&arr_Load, &arr_Pos_M_4, &arr_Pos_M_6, &arr_Pos_M_8}) history->clear();
    appInit(nullptr);
    return Application::current().surfaceAttributes();
}

// Only the top scene is stamped. With no scene at all the photo is plain black.
Ref<Canvas> photograph() {
    auto photo = std::make_shared<Canvas>(stage().windowSize());
    photo->clear(Black);
    if (const Ref<Layer> top = stage().scenes.top()) photo->stamp(*top);
    return photo;
}

} // namespace

// The order of the members matters, as they are built from the top and destroyed from the bottom.
// The host must stand before the window, whose initialiser starts the game through loadLibrary.
// The folder, window and speaker must exist before the stage, which receives them through
// platform, and they outlast it.
struct Playtest::Machine {
    Machine(Playtest& owner, const Options& options)
        : host([&owner](const std::string& method) {
              owner.record("host", method);
              owner.goBackAsked |= method == "GoBack";
          }),
          window({.width = static_cast<int>(options.size.x),
                  .height = static_cast<int>(options.size.y),
                  .offscreen = true,
                  .surface = loadLibrary()}),
          stage(platform(owner, options)) {}

    Platform platform(Playtest& owner, const Options& options) {
        Platform lent =
            window.platform(speaker, PLAYROOM_ASSETS, options.dataFolder.empty() ? scratch.path() : options.dataFolder);
        // The game's random numbers come from the seed in the options, not from the machine's own
        // source.
        lent.random = seededRandom(options.seed);
        lent.rumble = [](float) {};
        lent.observer = [&owner](Happening what, const std::string& name) { owner.record(kindOf(what), name); };
        return lent;
    }

    TemporaryFolder scratch;
    RecordingHost host;
    Window window;
    SilentSpeaker speaker;
    Stage stage;
};

// The callbacks may record while the Machine is still being built. That works because machine is
// the last member of Playtest: the event list, frame count and flag are ready by then.
Playtest::Playtest(const Options& options)
    : drawsEveryFrame(options.drawsEveryFrame), machine(std::make_unique<Machine>(*this, options)) {
    Application::current().onLaunched();
    stage().scenes.applyChanges();
}

// Defined here because the unique_ptr can delete a Machine only where that type is complete.
Playtest::~Playtest() = default;

void Playtest::record(std::string kind, std::string name) {
    events.push_back({time(), std::move(kind), std::move(name)});
}

double Playtest::time() const { return static_cast<double>(frameCount) / FramesPerSecond; }

void Playtest::open(const std::string& screen) {
    // The name is checked before anything changes, so an unknown screen leaves the scenes as they
    // were.
    const auto operation = screensByName().find(screen);
    if (operation == screensByName().end()) throw std::invalid_argument("there is no screen " + screen);

    if (const auto screens = stack(); screens.empty() || screens.front() != "ChooseBunch")
        stage().scenes.run(game::SceneLayer::create<game::ChooseBunch>());
    operation->second();
    frame();
}

void Playtest::frame() {
    // Counted first, so what the first frame causes is stamped 1/60 second. What a touch causes
    // before its frame still bears the earlier time.
    ++frameCount;
    // The host callback only sets the flag, so going back never runs inside the game's own call.
    // The flag is cleared beforehand, so a request made during this frame is kept for the next.
    if (std::exchange(goBackAsked, false)) game::myCppFunction();
    stage().update(1.0 / FramesPerSecond);
    if (drawsEveryFrame) draw();
}

void Playtest::wait(double seconds) {
    // Rounds to the nearest frame: 0.5 seconds is 30 frames, while 0.004 is 0.24 of one and runs
    // none.
    for (long frames = std::lround(seconds * FramesPerSecond); frames > 0; --frames) frame();
}

void Playtest::down(Vec2 point, int finger) {
    stage().input.touchBegan(finger, point);
    frame();
}

void Playtest::move(Vec2 point, int finger) {
    stage().input.touchMoved(finger, point);
    frame();
}

void Playtest::up(Vec2 point, int finger) {
    stage().input.touchEnded(finger, point);
    frame();
}

void Playtest::tap(Vec2 point) {
    down(point);
    up(point);
}

void Playtest::back() {
    stage().input.keyReleased(Key::Back);
    frame();
}

// Needs at least one point; a single one makes a tap.
void Playtest::drag(const std::vector<Vec2>& points) {
    down(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) slide(points[i - 1], points[i]);
    up(points.back());
}

void Playtest::slide(Vec2 from, Vec2 to, int finger) {
    constexpr float LongestMove = 8;
    // Rounding up keeps each move within the limit: 20 pixels give 2.5, so 3 moves of about 6.7.
    // Equal points give no move and no frame.
    const int moves = static_cast<int>(std::ceil(glm::distance(from, to) / LongestMove));
    for (int i = 1; i <= moves; ++i)
        move(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(moves)), finger);
}

void Playtest::draw() {
    stage().draw();
    machine->window.graphics().finish();
}

void Playtest::shot(const std::string& file) {
    if (!photograph()->saveToPng(file)) throw std::invalid_argument("cannot write " + file);
}

Bitmap Playtest::photo() { return photograph()->pixels(); }

Color Playtest::colorAt(Vec2 point) {
    const Bitmap photo = this->photo();
    // A point outside the window reads the nearest edge pixel. Points count y from the bottom but
    // rows run from the top, so in a photo 640 high y 0 is row 639.
    const glm::ivec2 pixel = glm::clamp(glm::ivec2(point), {0, 0}, {photo.width - 1, photo.height - 1});
    const Rgba found = photo.at(pixel.x, photo.height - 1 - pixel.y);
    return {found.r, found.g, found.b};
}

std::vector<Seen> Playtest::tree() const {
    std::vector<Seen> nodes;
    // The returned reference serves to fill in one more field at once; the next emplace_back may
    // move the nodes and leave it dangling.
    const auto note = [&](const Node& node) -> Seen& {
        return nodes.emplace_back(
            Seen{.box = node.windowBox(), .opacity = node.opacity, .tint = node.tint, .visible = node.shown()});
    };
    if (const Ref<Layer> top = stage().scenes.top())
        top->visit([&](const Node& node) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) note(node).picture = sprite->picture();
            if (const auto* label = dynamic_cast<const Label*>(&node)) note(node).text = label->text();
        });
    return nodes;
}

std::vector<std::string> Playtest::stack() const {
    std::vector<std::string> names;
    for (const Ref<Layer>& screen : stage().scenes.all()) names.push_back(classNameOf(*screen));
    return names;
}

} // namespace playtest
