#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bake::sounds {

/// A line of a source file.
struct Place {
    std::filesystem::path file;
    int line = 0;

    [[noreturn]] void fail(const std::string& reason) const;
};

/// One instruction: `[then] verb word "two words" option=value`.
/// Reading a word or an option uses it up, so that finish() can refuse whatever nobody understood.
class Step {
public:
    Step(Place place, const std::string& text);

    const Place& place() const { return where; }
    const std::string& text() const { return written; }
    const std::string& verb() const { return action; }
    /// Whether it starts where the layer before it ends.
    bool follows() const { return following; }

    std::string word();
    std::vector<std::string> words();
    std::optional<std::string> option(const std::string& name);
    double number(const std::string& name, double fallback);
    double positive(const std::string& name, double fallback);
    void finish() const;

    /// Reads "0.5", "-3" or "1/3".
    double toNumber(const std::string& word) const;
    double toPositive(const std::string& word) const;

    [[noreturn]] void fail(const std::string& reason) const { where.fail(reason); }

private:
    Place where;
    std::string written;
    std::string action;
    bool following = false;
    std::vector<std::string> unreadWords;
    std::map<std::string, std::string> unreadOptions;
};

} // namespace bake::sounds
