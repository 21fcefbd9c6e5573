/*
 * Feeds small particle files to the planner and compares its complaints: unknown keys and pictures
 * that no recipe makes are refused, a sound file passes.
 */
#include "tools/bake/Particles.h"
#include "tools/bake/Files.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

/// Why a particle file with these entries is refused; empty when it is not.
std::string complaintAbout(const std::string& entries) {
    const ScratchFolder folder;
    writeFile(folder.path() / "puff.plist", "<plist><dict>" + entries + "</dict></plist>");
    // The planner gets star.png as the only picture that is made, so moon.png has to be refused.
    const Recipe pictures[]{{.outputs = {"1x/star.png", "2x/star.png"}}};
    try {
        planParticles(folder.path(), pictures);
        return {};
    } catch (const BakeError& error) {
        // The message begins with the file's full path. Taking the filename drops the scratch
        // folder, which differs between runs, and leaves text such as "puff.plist: unknown key
        // sped".
        return std::filesystem::path(error.what()).filename();
    }
}

TEST(ParticleFiles, OneThatTheGameCouldNotShowIsRefused) {
    const std::string star = "<key>pictures</key><array><string>star.png</string></array>";
    EXPECT_EQ(complaintAbout(star), "");
    EXPECT_EQ(complaintAbout(star + "<key>sped</key><real>1</real>"), "puff.plist: unknown key sped");
    EXPECT_EQ(complaintAbout("<key>pictures</key><array><string>moon.png</string></array>"),
              "puff.plist: no sheet makes moon.png");
}

} // namespace
} // namespace bake
