/*
 * Turns the columns of a template's loop into rows of named values. A table given by "each" and
 * "in" is read first and fixes the number of rows; without one, the first list does. The other
 * lists are spelled out, range by range, and repeated or cut to fit that number.
 */
#include "tools/bake/pictures/Rows.h"

#include "tools/bake/pictures/Words.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr double MostTurns = 10000;

bool isLetter(std::string_view text) { return text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0])); }

/// Spells out "1..9", "0..90..15", "A..Z", or "1.." to the given length. Anything else stands for itself.
std::vector<std::string> spellOut(const std::string& item, std::size_t openLength) {
    const std::size_t dots = item.find("..");
    if (dots == item.npos) return {item};
    // "0..90..15" splits into from "0", to "90" and a step of 15; without the second pair of dots
    // the step is 1.
    const std::string from = item.substr(0, dots), rest = item.substr(dots + 2);
    const std::size_t moreDots = rest.find("..");
    const std::string to = rest.substr(0, moreDots);

    const bool letters = isLetter(from);
    const auto valueOf = [&](const std::string& end) { return letters && isLetter(end) ? end[0] : numberIn(end); };
    const double first = valueOf(from);
    // An open range fits the rows so far: "1.." with four rows ends at 1 + 4 - 1 = 4.
    const double last = to.empty() ? first + static_cast<double>(openLength) - 1 : valueOf(to);
    // The step takes its sign from the direction of the range, so "9..1" counts down without a
    // minus.
    const double step = std::copysign(moreDots == rest.npos ? 1 : numberIn(rest.substr(moreDots + 2)), last - first);
    // The small extra keeps the last value when a fractional step makes the division fall just
    // short of a whole number.
    const double steps = (last - first) / step + 1e-6;
    // Written as a negation so that it also catches the NaN of "5..5..0"; "1..5..0" gives
    // infinity. An open range fails when there are no rows yet to set its length.
    if (!(steps < MostTurns) || (to.empty() && openLength == 0)) throw Mistake(inQuotes(item) + " has no end");

    std::vector<std::string> values;
    for (int i = 0; i <= steps; ++i) {
        const double value = first + i * step;
        values.push_back(letters ? std::string(1, static_cast<char>(value)) : textOf(value));
    }
    return values;
}

std::vector<Values> tableRows(const std::vector<std::string>& names, const std::string& table) {
    // A table with a bar anywhere is split at bars alone, so its cells may hold spaces and commas.
    const std::string_view separators = table.find('|') == table.npos ? ", \t" : "|";
    std::vector<Values> rows;
    for (const std::string& line : split(table, ";\n")) {
        const std::vector<std::string> cells = split(line, separators);
        // One line may hold several rows: for the names "x y", "1 2 3 4" makes two. The test for
        // no names comes first, or the remainder would divide by zero.
        if (names.empty() || cells.size() % names.size() != 0)
            throw Mistake(join("the row ", inQuotes(line), " does not have ", names.size(), " cells"));
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i % names.size() == 0) rows.emplace_back();
            rows.back()[names[i % names.size()]] = cells[i];
        }
    }
    return rows;
}

} // namespace

std::vector<Values> rowsOf(const Columns& columns) {
    const auto names = std::ranges::find(columns, "each", &Columns::value_type::first);
    const auto table = std::ranges::find(columns, "in", &Columns::value_type::first);
    if ((names == columns.end()) != (table == columns.end())) throw Mistake("\"each\" and \"in\" go together");

    std::vector<Values> rows;
    if (table != columns.end()) rows = tableRows(split(names->second), table->second);
    for (const auto& [name, list] : columns) {
        if (name == "each" || name == "in") continue;
        std::vector<std::string> values;
        for (const std::string& item : listIn(list))
            std::ranges::move(spellOut(item, rows.size()), std::back_inserter(values));
        if (values.empty()) throw Mistake("the list " + inQuotes(name) + " is empty");
        if (rows.empty()) rows.resize(values.size());
        // Three values over five rows go 1, 2, 3, 1, 2. A column with the name of a table column
        // replaces its values.
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i][name] = values[i % values.size()];
    }
    return rows;
}

} // namespace bake
