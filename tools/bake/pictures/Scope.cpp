/*
 * Fills templates with values and with the results of formulas. fill works through the braces from
 * the inside out: text that names a value gives way to it, and anything else goes to evaluate,
 * which has names and quoted words swapped for bracketed numbers before muParser reads the
 * formula. Lookups climb from a scope to its outer ones through plain pointers, so an outer scope
 * has to outlive the scopes built on it.
 */
#include "tools/bake/pictures/Scope.h"

#include "tools/bake/pictures/Words.h"

#include <glib.h>
#include <glm/trigonometric.hpp>
#include <muParser.h>

#include <cmath>

namespace bake {
namespace {

/// Looks random, lies in [0, 1), and is the same in every bake.
double scatter(double seed) {
    const double wave = std::sin(seed * 12.9898 + 4.1414) * 43758.5453;
    return wave - std::floor(wave);
}

struct Calculator : mu::Parser {
    Calculator() {
        DefineFun(
            "sin", +[](double degrees) { return std::sin(glm::radians(degrees)); });
        DefineFun(
            "cos", +[](double degrees) { return std::cos(glm::radians(degrees)); });
        DefineFun(
            "floor", +[](double x) { return std::floor(x); });
        DefineFun(
            "round", +[](double x) { return std::round(x); });
        DefineFun("rand", scatter);
        DefineOprtChars("%+-*/^<>=!&|?");
        // The result takes the sign of the divisor: -1 % 4 gives 3, since floor(-0.25) is -1.
        DefineOprt(
            "%", +[](double a, double b) { return a - b * std::floor(a / b); }, mu::prMUL_DIV);
    }
};

bool isNamePart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

/// A word counts as a number of its own, which lets formulas compare words.
std::string operandFor(const std::string& value) {
    // The brackets keep a negative value whole: with x at -2, "3-x" becomes "3-(-2)".
    return join("(", asNumber(value) ? value : std::to_string(g_str_hash(value.c_str())), ")");
}

} // namespace

std::string Scope::fill(std::string text) const {
    // The last opening brace has no other after it, so the next closing brace is its partner. With
    // i at 2, "{a{i}}" turns into "{a2}" and then into the value of a2. The search resumes at the
    // same position, so a value that itself starts with a brace is expanded too.
    for (std::size_t open = text.rfind('{'); open != text.npos; open = text.rfind('{', open)) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos) throw Mistake(inQuotes(text) + " lacks a closing brace");
        const std::string inner = text.substr(open + 1, close - open - 1);
        const std::string* value = find(inner);
        text.replace(open, close + 1 - open, value ? *value : textOf(evaluate(inner)));
    }
    return text;
}

double Scope::evaluate(std::string_view formula) const {
    thread_local Calculator calculator;
    try {
        calculator.SetExpr(withNumbersForNames(formula));
        const double result = calculator.Eval();
        if (!std::isfinite(result)) throw Mistake(join("{", formula, "} has no finite value"));
        return result;
    } catch (const mu::ParserError& error) {
        throw Mistake(join("{", formula, "}: ", error.GetMsg()));
    }
}

const std::string* Scope::find(std::string_view name) const {
    if (const auto found = values.find(name); found != values.end()) return &found->second;
    return outer ? outer->find(name) : nullptr;
}

std::string Scope::withNumbersForNames(std::string_view formula) const {
    std::string result;
    for (std::size_t start = 0, end = 0; start < formula.size(); start = end) {
        end = start + 1;
        if (formula[start] == '\'') {
            // A word without its closing quote runs to the end of the formula; end then lies past
            // the last character, which stops the loop.
            end = std::min(formula.find('\'', end), formula.size()) + 1;
            result += operandFor(std::string(formula.substr(start + 1, end - start - 2)));
        } else if (std::isalpha(static_cast<unsigned char>(formula[start]))) {
            while (end < formula.size() && isNamePart(formula[end])) ++end;
            const std::string_view name = formula.substr(start, end - start);
            // Only a bracket directly after the name makes it a call, which is left for muParser
            // to resolve.
            const bool isCall = formula.substr(end).starts_with('(');
            if (!isCall && !find(name)) throw Mistake(join("{", formula, "}: nothing is called ", inQuotes(name)));
            result += isCall ? std::string(name) : operandFor(*find(name));
        } else {
            result += formula[start];
        }
    }
    return result;
}

} // namespace bake
