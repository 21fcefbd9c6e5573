/*
 * Translates a colour such as "coral-dark/50" into an SVG rgba() value. colourOf() cuts off the
 * opacity at the slash, looks up the first word in the palette or reads it as hex, and applies the
 * remaining words as shades from left to right. Channels stay fractional between the steps and are
 * rounded once at the end. Unknown names and shades throw a Mistake.
 */
#include "tools/bake/pictures/Palette.h"

#include "tools/bake/pictures/Words.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <map>

namespace bake {
namespace {

using Rgb = glm::dvec3;

const std::map<std::string_view, std::string_view> Palette{
    {"coral", "#ff6b6b"}, {"orange", "#ffa940"}, {"yellow", "#ffd93d"}, {"green", "#7ed957"}, {"teal", "#3ec9c0"},
    {"blue", "#4dabf7"},  {"violet", "#a78bfa"}, {"pink", "#ff8fc7"},   {"paper", "#fffaf0"}, {"ink", "#3b2414"},
    {"red", "#f03e3e"},   {"purple", "#9c4fe0"}, {"brown", "#b0713c"},  {"grey", "#a5adba"},  {"cream", "#fff3dc"},
    {"sky", "#8fd3ff"},   {"grass", "#8fd16a"},  {"sand", "#f7dc9c"},   {"skin", "#ffcfa3"},  {"night", "#2f3577"},
    {"mouth", "#8c2f39"}, {"white", "#ffffff"},  {"black", "#000000"},
};

Rgb rgbOf(const std::string& name) {
    const std::string hex(Palette.contains(name) ? Palette.at(name) : name);
    if (!hex.starts_with('#') || (hex.size() != 4 && hex.size() != 7) ||
        hex.find_first_not_of("0123456789abcdefABCDEF", 1) != hex.npos)
        throw Mistake(inQuotes(name) + " is not a colour of the palette, #rgb or #rrggbb");
    // A short form doubles its digit: in "#abc" the first channel is "aa", or 170. The long form
    // takes two digits for each channel.
    const auto channel = [&](std::size_t i) {
        return std::stoi(hex.size() == 4 ? std::string(2, hex[1 + i]) : hex.substr(1 + 2 * i, 2), nullptr, 16);
    };
    return {channel(0), channel(1), channel(2)};
}

/// The weaker channels lose more, which keeps a shade rich rather than grey.
Rgb darker(Rgb rgb) { return rgb * (0.68 + 0.2 * rgb / std::max({rgb.r, rgb.g, rgb.b, 1.0})); }

Rgb shaded(Rgb rgb, const std::string& shade) {
    // For "coral-dark", red 255 keeps 0.88 of itself and becomes 224, while green 107 keeps about
    // 0.76 and becomes 82. Black stays black, since darker() divides by at least 1.
    if (shade == "dark") return darker(rgb);
    if (shade == "deep") return darker(darker(darker(rgb)));
    // Moves each channel 35% of the way to 255, so 0 becomes 89.25 before the rounding.
    if (shade == "light") return glm::mix(rgb, Rgb(255), 0.35);
    if (shade == "pale") return glm::mix(rgb, Rgb(255), 0.75);
    throw Mistake(inQuotes(shade) + " is not a shade: use pale, light, dark or deep");
}

} // namespace

std::string colourOf(std::string_view name) {
    const std::size_t slash = name.find('/');
    const std::vector<std::string> words = split(name.substr(0, slash), "-");
    // An empty name goes on as an empty string, which rgbOf() rejects with its usual message.
    Rgb rgb = rgbOf(words.empty() ? "" : words.front());
    for (std::size_t i = 1; i < words.size(); ++i) rgb = shaded(rgb, words[i]);
    rgb = glm::round(rgb);
    // The opacity is a percentage: "ink/20" gives 0.2, and no slash means opaque.
    const double opacity = slash == name.npos ? 1 : numberIn(name.substr(slash + 1)) / 100;
    return join("rgba(", rgb.r, ",", rgb.g, ",", rgb.b, ",", opacity, ")");
}

} // namespace bake
