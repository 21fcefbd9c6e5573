/*
 * Runs a script of one command per line and answers in lines of JSON. For each command runScript
 * takes off the name, perform parses the arguments and drives the game, and reportDone prints the
 * events gathered since the last answer, empties their list and closes with a done line. An
 * invalid argument ends the script, with the line's number put before the message.
 */
#include "tools/playtest/Script.h"

#include "tools/playtest/Names.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

/// What follows a command's name.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words(line) {}

    // Skipping blanks first means that spaces at the end of a line do not pass for an argument.
    bool more() { return !(words >> std::ws).eof(); }

    template <class T>
    T next(const std::string& what) {
        T value{};
        if (!(words >> value)) throw std::invalid_argument("expected " + what);
        return value;
    }

    /// Like `next`, for the argument that ends the line.
    template <class T>
    T last(const std::string& what) {
        // Checking for leftovers also catches half-read numbers: for an int, 3.5 reads as 3 and
        // the remaining .5 is refused.
        T value = next<T>(what);
        end();
        return value;
    }

    // Braces evaluate from left to right, so x is read before y; parentheses would not promise
    // that.
    Vec2 point() { return Vec2{next<float>("a point"), next<float>("a point")}; }
    int finger() { return more() ? last<int>("a finger's number") : 0; }

    // Takes the line to its end, so a file name may contain spaces.
    std::string rest(const std::string& what) {
        std::string text;
        if (!std::getline(words >> std::ws, text)) throw std::invalid_argument("expected " + what);
        return text;
    }

    void end() {
        if (more()) throw std::invalid_argument("too many arguments");
    }

private:
    std::istringstream words;
};

// The number is read and checked before the assignment, so a bad line leaves the global unchanged.
void setGlobal(Arguments& arguments) {
    const auto name = arguments.next<std::string>("a global");
    const auto global = globalsByName().find(name);
    if (global == globalsByName().end()) throw std::invalid_argument("there is no global " + name);
    *global->second = arguments.last<int>("a whole number");
}

void perform(Playtest& game, const std::string& command, Arguments& arguments) {
    static const std::map<std::string, void (Playtest::*)(Vec2, int)> touches{
        {"down", &Playtest::down}, {"move", &Playtest::move}, {"up", &Playtest::up}};

    if (const auto touch = touches.find(command); touch != touches.end()) {
        // Read in a statement of its own, since the order of a call's arguments is not fixed and
        // the finger might take x.
        const Vec2 point = arguments.point();
        (game.*touch->second)(point, arguments.finger());
    } else if (command == "tap") {
        const Vec2 point = arguments.point();
        // Leftovers are refused before the game is touched, here and in the commands below.
        arguments.end();
        game.tap(point);
    } else if (command == "drag") {
        // At least two points are needed. Three coordinates fail while the second point is read,
        // before the finger goes down.
        std::vector<Vec2> points{arguments.point(), arguments.point()};
        while (arguments.more()) points.push_back(arguments.point());
        game.drag(points);
    } else if (command == "wait") {
        const auto seconds = arguments.last<double>("seconds");
        if (seconds < 0) throw std::invalid_argument("time cannot run backwards");
        game.wait(seconds);
    } else if (command == "open") {
        game.open(arguments.last<std::string>("a screen"));
    } else if (command == "set") {
        setGlobal(arguments);
    } else if (command == "shot") {
        game.shot(arguments.rest("a file"));
    } else if (command == "back") {
        arguments.end();
        game.back();
    } else if (command == "tree") {
        // The work is left to reportDone, which lists the nodes when runScript tells it that this
        // was the command.
        arguments.end();
    } else {
        throw std::invalid_argument("there is no command " + command);
    }
}

// To two decimals: 100 frames, 1.6667 seconds, are reported as 1.67.
double rounded(double value) { return std::round(value * 100) / 100; }

Json describe(const Event& event) {
    Json json{{"t", rounded(event.time)}, {"event", event.kind}};
    if (!event.name.empty()) json["name"] = event.name;
    return json;
}

Json describe(const Seen& node) {
    const Rect& box = node.box;
    // The key depends on whether there is a text, not on what it says, so an empty label is still
    // listed as text.
    return {{node.text ? "text" : "picture", node.text.value_or(node.picture)},
            {"box", {rounded(box.left()), rounded(box.bottom()), rounded(box.size.x), rounded(box.size.y)}},
            {"opacity", node.opacity},
            {"visible", node.visible}};
}

void reportDone(Playtest& game, bool withNodes, std::ostream& output) {
    for (const Event& event : game.events) output << describe(event) << '\n';
    game.events.clear();

    Json done = describe(Event{game.time(), "done"});
    done["stack"] = game.stack();
    if (withNodes) {
        Json& nodes = done["nodes"] = Json::array();
        for (const Seen& node : game.tree()) nodes.push_back(describe(node));
    }
    // std::endl flushes, so a program at the other end of a pipe sees the answer before it sends
    // its next command.
    output << done << std::endl;
}

} // namespace

void runScript(Playtest& game, std::istream& commands, std::ostream& output) {
    std::string line;
    for (int number = 1; std::getline(commands, line); ++number) {
        Arguments arguments(line);
        // Blank lines get no answer but are still counted, so the numbers in errors match the
        // script.
        if (!arguments.more()) continue;
        const auto command = arguments.next<std::string>("a command");
        try {
            perform(game, command, arguments);
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument("line " + std::to_string(number) + ": " + error.what());
        }
        reportDone(game, command == "tree", output);
    }
}

} // namespace playtest
