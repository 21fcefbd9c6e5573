/*
 * Feeds the engine missing, cut and nonsensical files, and checks that each bad asset is reported
 * once while the rest goes on working. The settings tests reopen the file with a new `Settings`
 * object to see what really reached the disk. The last one kills a child process in the middle of
 * a write.
 */
#include "tests/engine/EngineTest.h"

#include "engine/desktop/SdlSpeaker.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace engine {
namespace {

using Storage = EngineTest;

TEST_F(Storage, AMissingOrBrokenAssetIsReportedOnceAndPlayGoesOn) {
    // Fifty bytes keep the PNG's signature and header but not the whole of its image data, so the
    // file looks like a picture until it is decoded.
    std::filesystem::resize_file(folder.path() + "/1x/left.png", 50);
    writeAsset("cut.ttf", "true");
    writeAsset("cut.plist", "<plist><dict><key>pictures</key><arr");
    // This one is well formed, but its list of pictures is empty, which counts as broken too.
    writeAsset("odd.plist", "<plist><dict><key>pictures</key><array/></dict></plist>");
    for (int round = 0; round < 2; ++round) {
        for (const char* name : {"none.png", "left.png"}) scene->addSprite(name);
        for (const char* name : {"none.ttf", "cut.ttf"}) scene->add<Label>({}, "text", Font{name, 20});
        for (const char* name : {"none.plist", "cut.plist", "odd.plist"}) scene->add<Particles>({}, name);
        play();
        stage.draw();
        // Without this the second round could be served from the cache. Even when looked for
        // again, no name is reported twice.
        stage.pictures.clear();
    }
    EXPECT_EQ(missing, (Words{"none.png", "left.png", "none.ttf", "cut.ttf", "none.plist", "cut.plist", "odd.plist"}));
}

TEST_F(Storage, TheMixerRefusesBrokenSoundsAndPlaysTheRest) {
    // Has to come before the speaker is opened, so that SDL takes its dummy driver and needs no
    // sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto mixer = openSpeaker();
    Audio audio(*mixer, stage.assets);
    writeAsset("cut.mp3", "ID3");
    writeAsset("cut.wav", "RIFF");
    std::filesystem::create_symlink(PLAYROOM_ASSETS "/MenuOpen.mp3", folder.path() + "/good.mp3");
    for (int round = 0; round < 100; ++round) // More at once than there are channels.
        for (const char* name : {"good.mp3", "cut.wav", "none.mp3"}) audio.playEffect(name);
    for (const char* name : {"good.mp3", "cut.mp3"}) audio.playMusic(name);
    EXPECT_EQ(missing, (Words{"cut.wav", "none.mp3", "cut.mp3"}));
}

TEST_F(Storage, SettingsOutliveTheRunAndWhatIsBrokenReadsAsEmpty) {
    stage.settings.setInt("count", -3);
    stage.settings.setBool("flag", true);
    const std::string file = folder.path() + "/settings.json";
    EXPECT_EQ(Settings(file).getInt("count"), -3);
    EXPECT_TRUE(Settings(file).getBool("flag"));

    // Covers an empty file, a wrong top level, a cut object, wrong types and numbers out of range.
    // The last number is 2^64 - 1, which must read as 0 and not wrap round to -1.
    for (const char* broken : {"", "\xff\xfe{", "[1, 2]", R"({"count": 7)", R"({"count": "7", "flag": [true]})",
                               R"({"count": 99999999999, "flag": 1e999})", R"({"count": 18446744073709551615})"}) {
        writeAsset("settings.json", broken);
        EXPECT_EQ(Settings(file).getInt("count"), 0) << broken;
        EXPECT_FALSE(Settings(file).getBool("flag")) << broken;
    }
}

TEST_F(Storage, ASettingThatCannotBeWrittenHoldsForThisRun) {
    // The path leads through a file, so it cannot be created and the value lives only in this
    // object.
    Settings settings(folder.path() + "/font.ttf/not a folder/settings.json");
    settings.setInt("count", 5);
    EXPECT_EQ(settings.getInt("count"), 5);
}

TEST(SettingsDeathTest, AKillDuringAWriteLosesNoEarlierValue) {
    const playtest::TemporaryFolder folder;
    const std::string file = folder.path() + "/settings.json";
    Settings(file).setInt("earlier", 1);

    const auto dieAfterFourBytes = [&] {
        // A write past 4 bytes raises SIGXFSZ, whose handler kills the process at once, with no
        // chance to tidy up. `EXPECT_EXIT` runs this in a child process, so the limit and the
        // handler never reach the test itself.
        const rlimit fourBytes{4, 4};
        setrlimit(RLIMIT_FSIZE, &fourBytes);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        Settings(file).setInt("later", 2);
    };
    EXPECT_EXIT(dieAfterFourBytes(), testing::KilledBySignal(SIGKILL), "");
    // The old value survives only if the new content was not written over it in place.
    EXPECT_EQ(Settings(file).getInt("earlier"), 1);
}

} // namespace
} // namespace engine
