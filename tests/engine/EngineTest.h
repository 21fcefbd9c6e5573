#pragma once

#include "engine/actions/Actions.h"
#include "engine/desktop/Window.h"
#include "engine/scene/Sprite.h"
#include "tools/playtest/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace engine {

using Words = std::vector<std::string>;

/// A stage of 200 x 100 pixels on the real renderer, with one empty scene and two pictures of 40 x 20:
/// "white.png", and "left.png", whose right half is clear.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    /// Runs that many seconds' worth of frames, and at least one.
    void play(double seconds = 0);

    /// An action that writes the word into `log`.
    Action note(const std::string& word);

    void writeAsset(const std::string& name, const std::string& content) const;
    Color colorAt(Vec2 point) const;

    playtest::TemporaryFolder folder;
    Words log;
    Words missing;
    Window window{{.width = 200, .height = 100, .offscreen = true}};
    SilentSpeaker speaker;
    Stage stage;
    Ref<Layer> scene = std::make_shared<Layer>();

private:
    Platform platform();
};

#define EXPECT_POINT(actual, x, y) EXPECT_PRED2(isNear, actual, Vec2(x, y))
bool isNear(Vec2 a, Vec2 b);
void PrintTo(Color color, std::ostream* out);

} // namespace engine
