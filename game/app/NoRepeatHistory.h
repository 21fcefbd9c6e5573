#pragma once

#include <vector>

namespace game {

/// Random draws among n values, in which none comes again before all have come.
class NoRepeatHistory {
public:
    explicit NoRepeatHistory(int n) : valueCount(n) {}

    int draw();        ///< 0 to n - 1.
    int drawFromOne(); ///< 1 to n.

    /// Counts a value of 1 to n, chosen some other way, as drawn.
    void rememberFromOne(int value) { drawn.push_back(value % valueCount); }
    void clear() { drawn.clear(); }

private:
    int valueCount;
    std::vector<int> drawn;
};

} // namespace game
