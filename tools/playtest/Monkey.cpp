/*
 * Feeds the game random touches, waits, back keys and trips to the background, all drawn from one
 * seeded generator. Playing a screen repeats single acts until the quota is spent; each act rolls
 * for a kind of event and mostly aims it at a node of the current tree. The event count runs on
 * across calls.
 */
#include "tools/playtest/Monkey.h"

#include "engine/Application.h"
#include "engine/Stage.h"

#include <glm/common.hpp>

#include <algorithm>

using namespace engine;

namespace playtest {
namespace {

constexpr int Fingers = 5;

} // namespace

void Monkey::play(const Visit& visit, long eventCount) {
    visit.open(game);
    // The quota is checked between acts only, and a drag counts up to eight, so a run may
    // overshoot by seven.
    for (const long end = sent + eventCount; sent < end;) {
        act();
        // The whole stack is searched, so a screen that is merely covered by another still counts
        // as open.
        if (const auto stack = game.stack(); std::ranges::find(stack, visit.screen) == stack.end()) visit.open(game);
    }
}

/// Mostly on a sprite, seen or not: that is where things happen.
Vec2 Monkey::somewhere() {
    Rect area{Vec2(-20), stage().windowSize() + 40.0f};
    if (const std::vector<Seen> nodes = game.tree(); !nodes.empty() && below(5) > 0) {
        const Rect box = overlap(nodes[below(static_cast<int>(nodes.size()))].box, area);
        if (box.size.x > 0 && box.size.y > 0) area = box;
    }
    return area.origin + area.size * Vec2{fraction(), fraction()};
}

void Monkey::drag(int finger, int moves) {
    const Vec2 from = somewhere();
    const Vec2 to = somewhere();
    game.down(from, finger);
    for (int i = 1; i <= moves; ++i)
        game.move(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(moves)), finger);
    game.up(to, finger);
    sent += moves + 1;
}

void Monkey::act() {
    ++sent;
    const int finger = below(Fingers);
    // The bounds below add up: a roll under 300 is a tap, 30 percent, and 300 to 549 a drag, 25
    // percent.
    const int roll = below(1000);
    if (roll < 300) {
        drag(finger, 0);
    } else if (roll < 550) {
        drag(finger, 1 + below(6));
    } else if (roll < 640) {
        game.down(somewhere(), finger);
    } else if (roll < 760) {
        game.move(somewhere(), finger);
    } else if (roll < 830) {
        game.up(somewhere(), finger);
    } else if (roll < 860) { // A whole hand, within one frame.
        // These go straight to the input, because game.down would run a frame after each finger.
        for (int each = 0; each < Fingers; ++each) stage().input.touchBegan(each, somewhere());
        game.frame();
    } else if (roll < 965) {
        game.wait(2 * fraction());
    } else if (roll < 970) {
        // The product favours short waits: two halves give 32.5 seconds of the possible 130.
        game.wait(130 * fraction() * fraction());
    } else if (roll < 975) {
        game.back();
    } else if (roll < 990) {
        Application::current().onBackground();
        game.up(somewhere(), finger);
        Application::current().onForeground();
    } else {
        game.draw();
    }
}

bool Monkey::findChooser() {
    const auto press = [&](const std::string& picture) {
        const std::vector<Seen> nodes = game.tree();
        const auto found =
            std::ranges::find_if(nodes, [&](const Seen& n) { return n.visible && n.picture == picture; });
        if (found != nodes.end()) game.tap(found->centre());
        return found != nodes.end();
    };
    // Some screens go back one scene at a time, and the monkey may have stacked many.
    for (std::size_t tries = game.stack().size() + 10; tries > 0; --tries) {
        if (game.stack().back() == "ChooseBunch") return true;
        if (!press("homeBtn.png") && !press("BT_play.png")) game.back();
        game.wait(0.5);
    }
    return false;
}

} // namespace playtest
