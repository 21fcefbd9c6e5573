#pragma once

#include "tools/playtest/Playtest.h"

#include <gtest/gtest.h>

#include <functional>

namespace playtest {

using Names = std::vector<std::string>;

/// Plays the real game by touch, with the real assets. A missing asset fails the test.
class ScreenTest : public testing::Test, public Playtest {
protected:
    explicit ScreenTest(const Options& options = {}) : Playtest(options), windowSize(options.size) {}
    ~ScreenTest() override;

    /// A design point, stretched to the window.
    Vec2 design(Vec2 point) const;

    /// A design length at the scale of most sprites.
    float units(float length) const;

    /// The sprites that a child can see (not hidden, not of opacity 0) whose picture's name starts like this.
    std::vector<Seen> shown(const std::string& start) const;
    bool shows(const std::string& start) const { return !shown(start).empty(); }

    /// The same with the unseen ones, such as probes and targets.
    std::vector<Seen> all(const std::string& start) const;

    /// The first that is shown. Throws, which fails the test, if there is none.
    Seen find(const std::string& start) const;
    void tapOn(const std::string& start) { tap(find(start).centre()); }

    /// The texts of the labels that are shown.
    Names texts() const;

    /// The names in the events of that kind since the last `forget()`.
    Names recorded(const std::string& kind) const;
    Names sounds() const { return recorded("sound"); }
    int timesHeard(const std::string& sound) const;
    bool heard(const std::string& sound) const { return timesHeard(sound) > 0; }
    void forget() { remembered = events.size(); }

    /// Runs frames until the condition holds. False if it does not in that time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double seconds = 10);

    std::string top() const { return stack().back(); }

    const Vec2 windowSize;

private:
    std::size_t remembered = 0;
};

/// A picture drawn by itself, with nothing behind it.
engine::Bitmap drawnAlone(const std::string& picture);

struct WindowShape {
    int width;
    int height;
};

void PrintTo(const WindowShape& shape, std::ostream* out);

/// Runs on a phone, a tablet and a wide, dense phone:
///     using FishingAtEverySize = SizedScreenTest;
///     AT_EVERY_SIZE(FishingAtEverySize);
///     TEST_P(FishingAtEverySize, TwentyFishWin) { ... }
class SizedScreenTest : public testing::WithParamInterface<WindowShape>, public ScreenTest {
protected:
    SizedScreenTest() : ScreenTest({.size = {GetParam().width, GetParam().height}}) {}
};

#define AT_EVERY_SIZE(Suite)                                                                                           \
    INSTANTIATE_TEST_SUITE_P(, Suite,                                                                                  \
                             testing::Values(WindowShape{1136, 640}, WindowShape{1024, 768}, WindowShape{2400, 1080}))

} // namespace playtest
