/*
 * Reads a script in two passes. Lines are first gathered into blocks, a name with its steps, by
 * their indentation alone; then the lists in braces are spelt out, which turns one block into one
 * definition for each name. Every line carries its place along, so that errors found later, even
 * in a spelt-out copy, point to where it was written.
 */
#include "tools/bake/sounds/Script.h"

#include "tools/bake/Recipe.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace bake::sounds {
namespace {

constexpr std::size_t StepIndent = 4;

// Text without its comment and outer spaces, and where it stood.
struct Line {
    Place place;
    std::string text;
};

/// A definition as it is written.
struct Block {
    Line name;
    std::vector<Line> steps;
};

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// A comment's # begins a word, unlike the one in "F#4".
std::string withoutComment(const std::string& line) { return line.substr(0, (" " + line).find(" #")); }

Block beginBlock(const Line& line) {
    // The first colon ends the name; later ones belong to the step.
    const auto colon = line.text.find(':');
    if (colon == std::string::npos) line.place.fail("expected a name and a colon");
    Block block{{line.place, line.text.substr(0, colon)}};
    // A first step may stand on the name's own line: "a.wav: x" is a block with the step "x".
    if (const std::string step = trimmed(line.text.substr(colon + 1)); !step.empty())
        block.steps.push_back({line.place, step});
    return block;
}

std::vector<Block> readBlocks(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw BakeError(file, "cannot be read");

    std::vector<Block> blocks;
    Place place{file};
    for (std::string written; std::getline(in, written);) {
        // Blank lines count too, to keep the numbers true to the file.
        ++place.line;
        const Line line{place, trimmed(withoutComment(written))};
        // Skipped before the indent is looked at, so blank lines and comments may stand anywhere,
        // even inside a step.
        if (line.text.empty()) continue;

        const auto indent = written.find_first_not_of(' ');
        // No indent begins a block, four spaces begin a step, and more continue the step above,
        // including one written on the name's line. Anything else fails.
        if (indent == 0)
            blocks.push_back(beginBlock(line));
        else if (indent == StepIndent && !blocks.empty())
            blocks.back().steps.push_back(line);
        else if (indent > StepIndent && !blocks.empty() && !blocks.back().steps.empty())
            blocks.back().steps.back().text += " " + line.text;
        else
            place.fail("a step stands four spaces in, below a name");
    }
    return blocks;
}

/// What stands between braces: "1..5", "a..z" or "red, green".
std::vector<std::string> valuesOf(const std::string& list) {
    std::vector<std::string> values;
    int first = 0, last = 0;
    // The %c matches only if something follows the second number, so a result of 2 means a range
    // and nothing more. Four characters a number keep the values small. A range that runs
    // backwards gives no values, which spellOut rejects.
    if (char more = 0; std::sscanf(list.c_str(), "%4d..%4d%c", &first, &last, &more) == 2) {
        for (int n = first; n <= last; ++n) values.push_back(std::to_string(n));
    } else if (list.size() == 4 && list.substr(1, 2) == "..") {
        // "a..c" gives a, b and c.
        for (int letter = static_cast<unsigned char>(list.front()); letter <= list.back(); ++letter)
            values.emplace_back(1, letter);
    } else {
        std::istringstream in(list);
        for (std::string value; std::getline(in, value, ',');) values.push_back(trimmed(value));
    }
    return values;
}

/// The line once for each value of its lists, which run side by side. A `count` of 0 leaves the number to them.
std::vector<std::string> spellOut(const Line& line, std::size_t count) {
    const auto open = line.text.find('{');
    // Text without a list is repeated to match the others, and at least once.
    if (open == std::string::npos) return std::vector(std::max<std::size_t>(count, 1), line.text);
    const auto close = line.text.find('}', open);
    if (close == std::string::npos) line.place.fail("a brace is not closed");

    std::vector<std::string> values = valuesOf(line.text.substr(open + 1, close - open - 1));
    if (values.empty()) line.place.fail("a list is empty");
    // A count of 0 comes only from a name, whose first list thus sets the number for everything
    // after it.
    if (count != 0 && values.size() != count)
        line.place.fail("a list has " + std::to_string(values.size()) + " values for " + std::to_string(count) +
                        " names");

    // The rest of the line must have as many values as this list. Lists therefore pair up and do
    // not multiply: "{a, b}{1..2}" gives "a1" and "b2", not four texts.
    const auto rests = spellOut({line.place, line.text.substr(close + 1)}, values.size());
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = line.text.substr(0, open) + values[i] + rests[i];
    return values;
}

std::vector<Definition> definitionsOf(const Block& block) {
    if (block.steps.empty()) block.name.place.fail("\"" + block.name.text + "\" has no steps");
    std::vector<Definition> definitions;
    // The names come first, because their number is what the lists in the steps are checked
    // against.
    for (const std::string& name : spellOut(block.name, 0)) definitions.push_back({block.name.place, name});
    for (const Line& step : block.steps) {
        const auto texts = spellOut(step, definitions.size());
        // The name "x{1..3}" with the step "y {2, 4, 8}" gives x2 the step "y 4". A step without a
        // list goes to all three.
        for (std::size_t i = 0; i < texts.size(); ++i) definitions[i].steps.emplace_back(step.place, texts[i]);
    }
    return definitions;
}

} // namespace

std::vector<Definition> readScript(const std::filesystem::path& file) {
    std::vector<Definition> definitions;
    // Definitions keep the order of the file, and those from one name the order of its list.
    for (const Block& block : readBlocks(file))
        std::ranges::move(definitionsOf(block), std::back_inserter(definitions));
    return definitions;
}

} // namespace bake::sounds
