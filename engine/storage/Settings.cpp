/*
 * Loads the booleans and the integers that fit an int from a JSON object into a map, and writes
 * the whole map back whenever a value changes.
 */
#include "engine/storage/Settings.h"

#include "engine/storage/Assets.h"
#include "engine/storage/ReplaceFile.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <sstream>

namespace engine {
namespace {

bool fitsInt(const nlohmann::json& value) {
    using Limits = std::numeric_limits<int>;
    // The comparison is made in double, so that 3000000000 is turned down and not narrowed to a
    // wrong int.
    return value.is_number_integer() && value.get<double>() >= Limits::min() && value.get<double>() <= Limits::max();
}

} // namespace

Settings::Settings(std::string file) : path(std::move(file)) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    // With exceptions off, malformed or empty text gives a discarded value, which is no object,
    // and the map stays empty.
    const auto stored = nlohmann::json::parse(text.str(), nullptr, false);
    if (!stored.is_object()) return;
    for (const auto& [key, value] : stored.items()) {
        if (value.is_boolean()) values[key] = value.get<bool>();
        if (fitsInt(value)) values[key] = value.get<int>();
    }
}

void Settings::set(const std::string& key, Value value) {
    const auto [entry, added] = values.try_emplace(key, value);
    // An equal value costs no write, but a new key is saved even when it holds false or 0.
    if (!added && entry->second == value) return;
    entry->second = value;
    save();
}

void Settings::save() const {
    nlohmann::json stored;
    for (const auto& [key, value] : values) stored[key] = std::visit([](auto v) { return nlohmann::json(v); }, value);
    replaceFile(path, [&](const std::string& draft) {
        std::ofstream out(draft);
        out << stored.dump(2) << '\n';
        // Closing flushes the stream, so a full disk shows in its state before the rename. The
        // exception then makes replaceFile keep the old file.
        out.close();
        if (!out) throw FileError("the folder is read-only or the disk is full");
    });
}

} // namespace engine
