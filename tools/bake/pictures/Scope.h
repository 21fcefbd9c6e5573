#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

using Values = std::map<std::string, std::string, std::less<>>;

/// The names that a template can use in {placeholders}. A name hides the same name of an outer scope.
class Scope {
public:
    explicit Scope(Values values) : values(std::move(values)) {}
    explicit Scope(const Scope* outer) : outer(outer) {}

    void define(const std::string& name, std::string value) { values[name] = std::move(value); }

    /// Replaces each {name} or {formula}, innermost first.
    std::string fill(std::string text) const;

    double evaluate(std::string_view formula) const;

private:
    const std::string* find(std::string_view name) const;
    std::string withNumbersForNames(std::string_view formula) const;

    const Scope* outer = nullptr;
    Values values;
};

} // namespace bake
