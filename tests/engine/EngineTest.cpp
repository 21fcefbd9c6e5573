/*
 * Sets up what the engine tests share: a temporary asset folder with two generated pictures and a
 * linked font, and a stage that draws from it through an offscreen window. Assets the stage cannot
 * find are noted in `missing`, `play` moves time on in fixed steps, and `colorAt` draws the scene
 * afresh for each pixel it reads.
 */
#include "tests/engine/EngineTest.h"

#include "engine/scene/Canvas.h"

#include <glm/geometric.hpp>

#include <filesystem>
#include <fstream>

namespace engine {

// `platform()` runs while members are still being built, so `folder`, `missing`, `window` and
// `speaker` must stay declared before `stage`.
EngineTest::EngineTest() : stage(platform()) {
    std::filesystem::create_directory(folder.path() + "/1x");
    for (const auto& [name, width] : {std::pair("white.png", 40), {"left.png", 20}}) {
        const Bitmap bitmap = Bitmap::blank(40, 20);
        for (int row = 0; row < bitmap.height; ++row) std::fill_n(&bitmap.at(0, row), width, Rgba{255, 255, 255, 255});
        stage.imaging().writePng(bitmap, folder.path() + "/1x/" + name);
    }
    std::filesystem::create_symlink(PLAYROOM_ASSETS "/Arial Bold.ttf", folder.path() + "/font.ttf");
    stage.scenes.run(scene);
    play();
}

Platform EngineTest::platform() {
    Platform lent = window.platform(speaker, folder.path(), folder.path());
    lent.random = seededRandom(1);
    lent.observer = [this](Happening what, const std::string& name) {
        if (what == Happening::Missing) missing.push_back(name);
    };
    return lent;
}

void EngineTest::play(double seconds) {
    // Rounds to whole frames: 0.5 gives 30, and 0 still gives 1.
    for (long frames = std::max(std::lround(seconds * 60), 1L); frames > 0; --frames) stage.update(1.0 / 60);
}

Action EngineTest::note(const std::string& word) {
    return call([this, word] { log.push_back(word); });
}

void EngineTest::writeAsset(const std::string& name, const std::string& content) const {
    std::ofstream(folder.path() + '/' + name) << content;
}

Color EngineTest::colorAt(Vec2 point) const {
    Canvas photo(stage.windowSize());
    photo.clear(Black);
    photo.stamp(*scene);
    // y counts up from the bottom but rows count down from the top, so y = 10 reads row 89.
    const Rgba pixel = photo.pixels().at(static_cast<int>(point.x), 99 - static_cast<int>(point.y));
    return {pixel.r, pixel.g, pixel.b};
}

bool isNear(Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.01f; }

void PrintTo(Color color, std::ostream* out) { *out << +color.r << ' ' << +color.g << ' ' << +color.b; }

} // namespace engine
