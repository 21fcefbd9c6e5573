#pragma once

namespace game {

/// How many stars, 0 to 3, a result earns.
class StarRating {
public:
    StarRating() = delete;

    /// For one picture of the swap puzzle, numbered from 1.
    static int forSwaps(int picture, int swaps);
    static int forPicturesSolved(int pictures);
    static int forSecondsLeft(float seconds);
};

} // namespace game
