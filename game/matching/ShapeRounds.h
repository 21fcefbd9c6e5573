#pragma once

namespace game {

/// A shape and the object that has it.
struct ShapePair {
    int shape;          ///< "ShapeScreen_Shape_<shape>.png"
    const char* object; ///< "ShapeScreen_OBJ_<object>.png"
    const char* shadow; ///< "ShapeScreen_OBJ_<shadow>_S.png"
    float y;            ///< Of the object's foot.
};

/// The round sets, each for the middle, the left and the right frame.
inline constexpr ShapePair ShapeRounds[][3]{
    {{2, "5", "5", 100}, {4, "17", "17", 95}, {5, "12_1", "12", 100}},
    {{1, "6", "6", 95}, {2, "2", "2", 95}, {3, "9", "9", 60}},
    {{6, "14", "14", 95}, {7, "1", "1", 100}, {4, "11_1", "11_1", 95}},
    {{3, "16", "16", 72}, {5, "8", "8", 103}, {2, "3", "3", 98}},
    {{4, "7", "7", 95}, {6, "10", "10", 98}, {8, "4", "4", 95}},
    {{7, "1", "1", 103}, {1, "15", "15", 103}, {3, "9", "9", 62}},
};

} // namespace game
