/*
 * Splits one line of a source file into a verb, words and options, and hands them out until none
 * are left. Callers take what they understand and then call finish(), which refuses the rest.
 * Errors leave through Place::fail, so they name the file and line.
 */
#include "tools/bake/sounds/Step.h"

#include "tools/bake/Recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace bake::sounds {

void Place::fail(const std::string& reason) const {
    throw BakeError(file, "line " + std::to_string(line) + ": " + reason);
}

// `then say "two words" pace=0.5` gives following = true, action "say", the word "two words" and
// the option pace.
Step::Step(Place place, const std::string& text) : where(std::move(place)), written(text) {
    // Checked first, because std::quoted cannot read a token whose quotation mark stays open.
    if (std::ranges::count(text, '"') % 2 != 0) fail("a quotation mark is not closed");
    std::istringstream in(text);
    in >> action;
    following = action == "then";
    if (following) in >> action;
    for (std::string token; in >> std::quoted(token);) {
        if (const auto equals = token.find('='); equals != std::string::npos)
            unreadOptions[token.substr(0, equals)] = token.substr(equals + 1);
        else
            unreadWords.push_back(token);
    }
}

std::string Step::word() {
    if (unreadWords.empty()) fail("\"" + action + "\" needs more to go on");
    std::string first = std::move(unreadWords.front());
    unreadWords.erase(unreadWords.begin());
    return first;
}

std::vector<std::string> Step::words() {
    if (unreadWords.empty()) fail("\"" + action + "\" needs more to go on");
    return std::exchange(unreadWords, {});
}

// Extracting removes the option, so a second request for the same name finds nothing.
std::optional<std::string> Step::option(const std::string& name) {
    const auto found = unreadOptions.extract(name);
    return found ? std::optional(found.mapped()) : std::nullopt;
}

double Step::number(const std::string& name, double fallback) {
    const auto value = option(name);
    return value ? toNumber(*value) : fallback;
}

// The fallback is not checked: a caller may pass 0 for "off", though a written 0 is refused.
double Step::positive(const std::string& name, double fallback) {
    const auto value = option(name);
    return value ? toPositive(*value) : fallback;
}

void Step::finish() const {
    if (!unreadWords.empty()) fail("\"" + action + "\" has no use for \"" + unreadWords.front() + "\"");
    if (!unreadOptions.empty()) fail("\"" + action + "\" has no option \"" + unreadOptions.begin()->first + "\"");
}

double Step::toNumber(const std::string& word) const {
    // Splits at the first slash, so "-3/4" is -0.75. The divisor must be above zero, which rules
    // out division by zero.
    if (const auto slash = word.find('/'); slash != std::string::npos)
        return toNumber(word.substr(0, slash)) / toPositive(word.substr(slash + 1));
    double value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // Parsing must reach the end, or "3x" would pass as 3; from_chars also accepts "inf" and
    // "nan", hence the test for finite values.
    if (error != std::errc() || stop != end || !std::isfinite(value)) fail("\"" + word + "\" is not a number");
    return value;
}

double Step::toPositive(const std::string& word) const {
    const double value = toNumber(word);
    if (value <= 0) fail("\"" + word + "\" must be above zero");
    return value;
}

} // namespace bake::sounds
