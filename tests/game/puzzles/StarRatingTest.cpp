/*
 * Checks star ratings against tables of values that lie on both sides of the limits.
 */
#include "game/puzzles/StarRating.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(StarRatings, HarderPicturesAllowMoreSwaps) {
    const struct {
        // For picture 1, up to 5 swaps earn three stars, 6 and 7 two, 8 to 20 one; none at all
        // earn nothing.
        int picture, swaps, stars;
    } cases[]{{1, 0, 0}, {1, 5, 3}, {1, 6, 2},  {1, 7, 2},  {1, 8, 1},  {1, 20, 1}, {1, 21, 0}, {4, 6, 3},
              {4, 7, 2}, {7, 7, 3}, {7, 10, 1}, {5, 10, 2}, {10, 8, 3}, {10, 9, 2}, {10, 11, 1}};
    for (const auto& [picture, swaps, stars] : cases)
        EXPECT_EQ(StarRating::forSwaps(picture, swaps), stars) << "picture " << picture << ", " << swaps << " swaps";
}

TEST(StarRatings, FishingIsRatedByTheSecondsLeft) {
    const std::pair<float, int> cases[]{{0, 0}, {1, 1}, {11, 1}, {12, 2}, {20, 2}, {21, 3}};
    for (const auto& [seconds, stars] : cases) EXPECT_EQ(StarRating::forSecondsLeft(seconds), stars) << seconds;
}

} // namespace
} // namespace game
