#pragma once

#include "game/app/Basics.h"

namespace game {

/// A word with one or two letters missing.
struct FillWord {
    const char* picture;
    std::string_view text;    ///< With an underscore for each blank.
    std::string_view letters; ///< What fills the blanks, in the case in which it is shown.
    float pictureX = 462;
    Vec2 wordAt{675, 460};
    float pictureSize = 0; ///< A size that a word sets holds for those after it too; 0 sets none.
    float wordSize = 0;
    float letterSize = 1; ///< Of this word's right letters.
};

/// In the order of play.
inline constexpr FillWord FillWords[]{
    {"Body Part_7.png", "He_d", "a"},
    {"Body Part_5.png", "Le_", "g"},
    {"Body Part_9.png", "Han_", "d"},
    {"Body Part_3.png", "Mo_th", "u", 422},
    {"Neck_1.png", "Nec_", "k", 442, {685, 460}},
    {"Body Part_8.png", "Fi_ger", "n", 442, {685, 460}},
    {"Body Part_1.png", "Ea_", "r"},
    {"Eye_1.png", "E_e", "y"},
    {"Body Part_2.png", "No_e", "s"},
    {"Papa_1.png", "Pa_a", "p"},
    {"Phone_1.png", "Phon_", "e", 432},
    {"cow_1.png", "Co_", "w", 442},
    {"AtoZ_Main_img24.png", "Xyl_p_one", "oh", 352, {655, 460}, 0.9f},
    {"AtoZ_Main_img21.png", "Um_rell_", "ba", 412},
    {"monkey.png", "Mo_ke_", "ny"},
    {"AtoZ_Main_img9.png", "I_e Crea_", "cm", 382, {675, 460}, 0.85f, 0.9f, 0.9f},
    {"grapes.png", "G_ap_s", "re", 442},
    {"AtoZ_Main_img5.png", "Ele_ha_t", "pn", 382},
    {"AtoZ_Main_img19.png", "_un", "S"},
    {"AtoZ_Main_img1.png", "Ap_le", "p"},
    {"Well.png", "We_l", "l"},
    {"AtoZ_Main_img25.png", "Yo _o", "Y"},
    {"Tap1.png", "T_p", "a"},
    {"Pot1.png", "Po_", "t"},
    {"AtoZ_Main_img12.png", "Li_n", "o"},
    {"Bird _5.png", "_en", "H"},
    {"AtoZ_Main_img4.png", "Do_", "g", 462, {685, 467}},
};

} // namespace game
