#include "game/app/Progress.h"
#include "tests/support/ScreenTest.h"

#include <algorithm>
#include <functional>
#include <map>

namespace playtest {
namespace {

using namespace game;
using HandAtEverySize = SizedScreenTest;
AT_EVERY_SIZE(HandAtEverySize);

/// The pixels of a picture that pass the test, as shares of its size from its lower left corner.
std::vector<Vec2> pointsOf(const std::string& picture,
                           const std::function<bool(const engine::Bitmap&, int, int)>& keep) {
    const engine::Bitmap photo = drawnAlone(picture);
    std::vector<Vec2> points;
    for (int y = 0; y < photo.height; ++y)
        for (int x = 0; x < photo.width; ++x)
            if (keep(photo, x, y)) points.emplace_back((x + 0.5f) / photo.width, 1 - (y + 0.5f) / photo.height);
    return points;
}

/// Where the pointing finger of "Hand.png" touches: of the points that lie deep inside the hand's solid ink, the one
/// farthest from their middle, which is the end of the finger less the depth. Soft edges, such as a glow, are no ink.
Vec2 fingertip() {
    constexpr int Depth = 5; ///< In pixels of the picture at 1x; the finger is three times as wide.
    const auto body = [](const engine::Bitmap& photo, int x, int y) {
        for (int down = y - Depth; down <= y + Depth; ++down)
            for (int across = x - Depth; across <= x + Depth; ++across)
                if (across < 0 || down < 0 || across >= photo.width || down >= photo.height ||
                    photo.at(across, down).a < 250)
                    return false;
        return true;
    };
    const std::vector<Vec2> points = pointsOf("Hand.png", body);
    Vec2 middle(0);
    for (const Vec2 point : points) middle += point / float(points.size());
    return *std::ranges::max_element(points, {}, [&](Vec2 point) { return glm::distance(point, middle); });
}

/// The dots, arrows and start of a dotted guide, without the pale band that they lie on.
std::vector<Vec2> marksOf(const std::string& guide) {
    return pointsOf(guide, [](const engine::Bitmap& photo, int x, int y) {
        const engine::Rgba pixel = photo.at(x, y);
        return pixel.a >= 128 && pixel.r + pixel.g + pixel.b < 2 * pixel.a;
    });
}

Vec2 at(const Rect& box, Vec2 share) { return box.origin + share * box.size; }

struct Demonstration {
    std::string screen;
    int* item; ///< The global that chooses what is traced.
    int value;
    std::string guide;
};

TEST_P(HandAtEverySize, ItsFingertipWalksOnTheDottedLine) {
    const std::vector<Demonstration> demonstrations{
        {"Number_Tracing", &Tool_Index, 1, "Doted_"},
        {"Number_Tracing", &Tool_Index, 3, "Doted_"},
        {"Number_Tracing", &Tool_Index, 4, "Doted_"},
        {"Number_Tracing", &Tool_Index, 11, "Doted_"},
        {"Number_Tracing", &Tool_Index, 20, "Doted_"},
        {"Shape_Tracing", &Shape_Trace_Tool_Index, 1, "Shape_Doted_"},
        {"Shape_Tracing", &Shape_Trace_Tool_Index, 4, "Shape_Doted_"},
        {"Shape_Tracing", &Shape_Trace_Tool_Index, 11, "Shape_Doted_"},
        {"Number_Trace_21_100", &Tool_Index, 21, "Small_Dotted_"},
        {"Number_Trace_21_100", &Tool_Index, 58, "Small_Dotted_"},
        {"Number_Trace_21_100", &Tool_Index, 100, "Small_Dotted_"},
    };
    const Vec2 tip = fingertip();
    std::map<std::string, std::vector<Vec2>> marks;
    for (const Demonstration& demonstration : demonstrations) {
        const std::string name = demonstration.screen + " " + std::to_string(demonstration.value);
        *demonstration.item = demonstration.value;
        open(demonstration.screen);
        // Most moments find the hand on a stroke; the others, on its way back to the start or across a pen lift.
        std::vector<float> misses;
        for (int moment = 0; moment < 40; ++moment) {
            wait(0.25);
            const std::vector<Seen> guides = shown(demonstration.guide);
            for (const Seen& hand : shown("Hand.png")) {
                float nearest = std::numeric_limits<float>::max();
                for (const Seen& guide : guides) {
                    if (!marks.contains(guide.picture)) marks[guide.picture] = marksOf(guide.picture);
                    for (const Vec2 mark : marks[guide.picture])
                        nearest = std::min(nearest, glm::distance(at(guide.box, mark), at(hand.box, tip)));
                }
                misses.push_back(nearest / units(1));
            }
        }
        ASSERT_GE(misses.size(), 20u) << name;
        std::ranges::nth_element(misses, misses.begin() + misses.size() / 2);
        EXPECT_LT(misses[misses.size() / 2], 8) << name << ": the finger walks beside the dots";
    }
}

} // namespace
} // namespace playtest
