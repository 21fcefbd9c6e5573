/*
 * Turns a result into stars by fixed thresholds, with 0 for a result below 1 or a count above 20.
 */
#include "game/puzzles/StarRating.h"

#include "game/puzzles/SwapPictures.h"

namespace game {

int StarRating::forSwaps(int picture, int swaps) {
    if (swaps < 1 || swaps > 20) return 0;
    const int par = SwapPictures.at(picture - 1).par;
    // With a par of 5, up to 5 swaps earn three stars, 6 or 7 two, and 8 to 20 one.
    return swaps <= par ? 3 : swaps <= par + 2 ? 2 : 1;
}

int StarRating::forPicturesSolved(int pictures) {
    if (pictures < 1 || pictures > 20) return 0;
    return pictures >= 16 ? 3 : pictures >= 10 ? 2 : 1;
}

int StarRating::forSecondsLeft(float seconds) {
    if (seconds < 1) return 0;
    return seconds >= 21 ? 3 : seconds >= 12 ? 2 : 1;
}

} // namespace game
