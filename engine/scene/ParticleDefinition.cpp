/*
 * Reads an XML property list by pairing each key with the field it fills. A map leads from the
 * key's name to a pointer held in a variant, and the pointer's type selects the `parse` overload
 * that checks and converts the value. A failed check throws, so the caller gets a whole definition
 * or none. Keys that the file leaves out keep the defaults of the struct.
 */
#include "engine/scene/ParticleDefinition.h"

#include "engine/storage/Assets.h"

#include <pugixml.hpp>

#include <charconv>
#include <map>
#include <variant>

namespace engine {
namespace {

bool is(pugi::xml_node value, std::string_view kind) { return value.name() == kind; }

void expect(bool holds, const std::string& what) {
    if (!holds) throw FileError("expected " + what);
}

void parse(pugi::xml_node value, bool& result) {
    expect(is(value, "true") || is(value, "false"), "<true/> or <false/>");
    result = is(value, "true");
}

void parse(pugi::xml_node value, float& result) {
    expect(is(value, "real") || is(value, "integer"), "a number");
    result = value.text().as_float();
}

void parse(pugi::xml_node value, std::string& result) {
    expect(is(value, "string"), "a string");
    result = value.text().as_string();
}

void parse(pugi::xml_node value, Color& result) {
    const std::string_view text = value.text().as_string();
    unsigned rgb = 0;
    // `from_chars` stops at the first character that is not a hex digit, so reaching the end
    // proves that all six are. "#12g456" stops at the g and is refused.
    expect(text.size() == 7 && text[0] == '#' && std::from_chars(&text[1], text.end(), rgb, 16).ptr == text.end(),
           "a colour as #rrggbb");
    // The casts keep the lowest eight bits: "#ff8000" gives 255, then 0xff80 cut to 128, then 0.
    result = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
              static_cast<std::uint8_t>(rgb)};
}

template <class T>
void parse(pugi::xml_node value, std::vector<T>& result) {
    // Refusing an empty array means that `colors` has something to pick from when particles are
    // emitted.
    expect(is(value, "array") && value.first_child(), "an array with something in it");
    // Drops the default, or the White in `colors` would stay beside the colours of the file.
    result.clear();
    for (const pugi::xml_node item : value.children()) parse(item, result.emplace_back());
}

void parse(pugi::xml_node value, Vec2& result) {
    std::vector<float> numbers;
    parse(value, numbers);
    expect(numbers.size() == 2, "two numbers");
    result = {numbers[0], numbers[1]};
}

void parse(pugi::xml_node value, Spread& result) {
    Vec2 ends{};
    if (is(value, "array")) {
        parse(value, ends);
    } else {
        parse(value, ends.x);
        // A lone number is a range of no width: 5 becomes 5 to 5.
        ends.y = ends.x;
    }
    result = {ends.x, ends.y};
}

} // namespace

ParticleDefinition ParticleDefinition::read(const std::string& path) {
    pugi::xml_document document;
    if (const auto loaded = document.load_file(path.c_str()); !loaded) throw FileError(loaded.description());

    ParticleDefinition d;
    using Field = std::variant<bool*, float*, Vec2*, Spread*, std::vector<std::string>*, std::vector<Color>*>;
    const std::map<std::string, Field> fields{
        {"pictures", &d.pictures}, {"colors", &d.colors},       {"additive", &d.additive}, {"burst", &d.burst},
        {"rate", &d.rate},         {"duration", &d.duration},   {"offset", &d.offset},     {"area", &d.area},
        {"life", &d.life},         {"direction", &d.direction}, {"speed", &d.speed},       {"gravity", &d.gravity},
        {"drag", &d.drag},         {"sway", &d.sway},           {"size", &d.size},         {"endScale", &d.endScale},
        {"tilt", &d.tilt},         {"spin", &d.spin},           {"tumble", &d.tumble},     {"fade", &d.fade},
    };
    for (const pugi::xml_node key : document.child("plist").child("dict").children("key")) {
        const std::string name = key.text().as_string();
        const auto field = fields.find(name);
        if (field == fields.end()) throw FileError("unknown key " + name);
        // The value is the element right after its key. If there is none, the null node has
        // neither name nor text, and each overload refuses it.
        std::visit([&](auto* target) { parse(key.next_sibling(), *target); }, field->second);
    }
    // Also catches a document without a plist or dict: pugixml then yields null nodes, and the
    // loop above finds no keys.
    expect(!d.pictures.empty(), "the key pictures");
    return d;
}

} // namespace engine
