/*
 * Feeds short scripts to a fresh game and compares the JSON lines that come out, or the error that
 * a bad command raises. Each script gets its own game, so clocks and screens start anew.
 */
#include "tools/playtest/Script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace playtest {
namespace {

std::string outputOf(const std::string& script) {
    Playtest game;
    // Removes the events of starting up, which would otherwise come before the script's own.
    game.events.clear();
    std::istringstream commands(script);
    std::ostringstream output;
    runScript(game, commands, output);
    return output.str();
}

TEST(Script, WritesOneJsonObjectALine) {
    // The empty line writes nothing. The tap takes 0.03 seconds and going back 0.02, which ends
    // the game at the main menu and leaves an empty stack.
    EXPECT_EQ(outputOf("wait 0.5\n\ntap 55 585\nback\n"), R"({"t":0.5,"event":"done","stack":["MainMenu"]}
{"t":0.5,"event":"sound","name":"ClickOnButton.mp3"}
{"t":0.5,"event":"host","name":"RateGame"}
{"t":0.53,"event":"done","stack":["MainMenu"]}
{"t":0.55,"event":"end"}
{"t":0.55,"event":"done","stack":[]}
)");
    EXPECT_TRUE(outputOf("tree").starts_with(R"({"t":0.0,"event":"done","stack":["MainMenu"],"nodes":[)"
                                             R"({"picture":"BG_Splash.png","box":[0.0,0.0,1136.0,640.0],)"
                                             R"("opacity":255,"visible":true},)"));
}

TEST(Script, StopsAtABadCommandAndNamesItsLine) {
    for (const std::string bad : {"jump", "tap 1", "tap 1 2 3", "down 1 2 x", "drag 1 2 3 4 5", "wait -1", "wait 1s",
                                  "open Nowhere", "set Nothing 1", "set Tool_Index 1.5", "shot /dev/null/a.png"}) {
        try {
            outputOf("wait 0\n" + bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const std::invalid_argument& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("line 2: ")) << error.what();
        }
    }
}

} // namespace
} // namespace playtest
