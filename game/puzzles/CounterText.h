/*
 * Pads score and clock numbers to two digits: 125 seconds give "02:05", while 100 keeps all three
 * of its digits.
 */
#pragma once

#include <string>

namespace game {

inline std::string twoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

/// "07/20"
inline std::string scoreText(int score, int goal) { return twoDigits(score) + "/" + twoDigits(goal); }

/// "01:59"
inline std::string clockText(int seconds) { return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60); }

} // namespace game
