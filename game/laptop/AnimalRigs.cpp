/*
 * Holds the animals' skeletons as tables, which the loops in AnimalMoves.cpp and AnimalPuppets.cpp
 * address by part name, so a part renamed here must be renamed there too. A row gives the part's
 * name, the number of its picture, the part it hangs on and its pose at rest. The pose's `at`
 * places the anchor within the parent, and the part turns and scales about that point. A parent is
 * listed before the parts that hang on it, and far limbs come before the body.
 */
#include "game/laptop/AnimalRigs.h"

namespace game {
namespace {

// Parts with this parent stay put when another part moves; a part that names a joint instead
// follows that joint's turns.
constexpr std::string_view Holder = Joint::Holder;

} // namespace

// There is no mouth or eyelids part: `bearLoops` talks by changing the head's picture from 6 to 7,
// 8 and 9. The head turns about the middle of its right edge, on the side of the body.
const Rig Bear{
    .number = 2,
    .joints{
        {"far foreleg", 3, Holder, {.at = {157, 148}, .anchor = {0.75f, 0.75f}}},
        {"far hind leg", 4, Holder, {.at = {341, 208}, .anchor = {0.5f, 1}}},
        {"body", 5, Holder, {.at = {259, 187}}},
        {"foreleg", 1, Holder, {.at = {232, 197}, .anchor = {0.5f, 1}}},
        {"hind leg", 2, Holder, {.at = {382, 196}, .anchor = {0.5f, 1}}},
        {"head", 6, Holder, {.at = {222, 231}, .anchor = {1, 0.5f}}},
    },
};

// The eyelids start hidden because their loop waits 1.85 seconds before the first flash; without
// that the eyes would begin closed. The blanket follows body and near legs in the list, so that it
// lies over them.
const Rig Camel{
    .number = 17,
    .joints{
        {"tail", 8, Holder, {.at = {275, 182}, .anchor = {0.1f, 0.9f}}},
        {"far foreleg", 10, Holder, {.at = {109, 151}, .anchor = {0.5f, 0.9f}}},
        {"far hind leg", 9, Holder, {.at = {210, 162}, .anchor = {0.5f, 0.9f}}},
        {"body", 7, Holder, {.at = {169, 208}}},
        {"head", 6, Holder, {.at = {97, 268}, .anchor = {0.75f, 0.25f}}},
        {"foreleg", 4, Holder, {.at = {138, 143}, .anchor = {0.5f, 0.9f}}},
        {"hind leg", 5, Holder, {.at = {246, 161}, .anchor = {0.5f, 0.9f}}},
        {"blanket", 2, Holder, {.at = {210, 205}}},
        {"eyelids", 3, "head", {.at = {75, 51}, .visible = false}},
        {"open mouth", 1, "head", {.at = {38, 35}, .anchor = {0.5f, 1}}},
    },
};

// The leg's anchor is near its upper end, so the 150 degree turn raises the paw and leaves the
// shoulder at (178, 95). The eyelids need no hidden start, as `blinking` shows them at once.
const Rig Cat{
    .number = 5,
    .joints{
        {"far leg", 3, Holder, {.at = {123, 124}, .anchor = {0.5f, 1}}},
        {"tail", 1, Holder, {.at = {250, 48}, .anchor = {0.1f, 0.1f}}},
        {"body", 4, Holder, {.at = {175, 79}}},
        {"head", 8, Holder, {.at = {113, 113}, .anchor = {0.5f, 0}}},
        {"eyelids", 7, "head", {.at = {120, 83}}},
        {"mouth", 6, "head", {.at = {133, 36}}},
        {"leg", 2, Holder, {.at = {178, 95}, .anchor = {0.5f, 0.85f}}},
    },
};

// Picture 1 is used twice. The transparent neck carries the visible head, the eyelids and the
// ears, which lets the far ear be listed before the head, behind it, and still turn with it. The
// bell hangs on the holder and doesn't follow the neck.
const Rig Cow{
    .number = 3,
    .joints{
        {"tail", 11, Holder, {.at = {319, 158}, .anchor = {0.1f, 0.1f}}},
        {"far foreleg", 7, Holder, {.at = {140, 153}, .anchor = {0.5f, 1}}},
        {"far hind leg", 8, Holder, {.at = {247, 167}, .anchor = {0.5f, 1}}},
        {"body", 12, Holder, {.at = {219, 148}}},
        {"foreleg", 9, Holder, {.at = {177, 147}, .anchor = {0.5f, 1}}},
        {"hind leg", 8, Holder, {.at = {293, 159}, .anchor = {0.5f, 1}}},
        {"bell", 6, Holder, {.at = {115, 160}, .anchor = {0.8f, 0.8f}}},
        {"neck", 1, Holder, {.at = {178, 244}, .anchor = {0.9f, 0.4f}, .opacity = 0}},
        {"far ear", 5, "neck", {.at = {32, 109}, .anchor = {1, 0.5f}}},
        {"head", 1, "neck", {.at = {76, 84}}},
        {"eyelids", 3, "neck", {.at = {56, 87}, .visible = false}},
        {"ear", 4, "neck", {.at = {122, 109}, .anchor = {0, 0.5f}}},
    },
};

// The legs are anchored at 0.9 of their height, so a tread to length 0.85 lifts the foot by 0.9 *
// 0.15, or 0.135 of that height, while the hip keeps its place.
const Rig Deer{
    .number = 16,
    .joints{
        {"tail", 8, Holder, {.at = {31, 120}, .anchor = {0.85f, 0.1f}}},
        {"far hind leg", 7, Holder, {.at = {62, 103}, .anchor = {0.65f, 0.9f}}},
        {"far foreleg", 6, Holder, {.at = {128, 88}, .anchor = {0.65f, 0.9f}}},
        {"body", 5, Holder, {.at = {69, 116}}},
        {"head", 4, Holder, {.at = {119, 126}, .anchor = {0.5f, 0}}},
        {"hind leg", 2, Holder, {.at = {42, 100}, .anchor = {0.6f, 0.9f}}},
        {"foreleg", 1, Holder, {.at = {105, 92}, .anchor = {0.65f, 0.9f}}},
        {"eyelids", 3, "head", {.at = {82, 51}, .visible = false}},
        {"open mouth", 9, "head", {.at = {81, 9}, .visible = false}},
    },
};

// The head's picture here is 1, which is also the last in the list that `dogLoops` plays, so the
// talking ends on the face at rest.
const Rig Dog{
    .number = 7,
    .joints{
        {"tail", 4, Holder, {.at = {70, 42}, .anchor = {0.85f, 0.15f}}},
        {"far leg", 6, Holder, {.at = {208, 94}, .anchor = {0.5f, 0.85f}}},
        {"body", 7, Holder, {.at = {145, 95}}},
        {"leg", 5, Holder, {.at = {173, 75}, .anchor = {0.5f, 0.85f}}},
        {"head", 1, Holder, {.at = {152, 152}, .anchor = {0.5f, 0}}},
        {"eyelids", 3, "head", {.at = {139, 98}, .visible = false}},
    },
};

// Picture 3 is both the head, which carries the rest, and the face, listed after eyes and ears so
// that it lies over them. The pupils shift by 5 beneath it, so keep them ahead of it. The ears are
// anchored at their inner edges: squeezed to 0.8 of their width, they draw in only the outer side.
const Rig Elephant{
    .number = 11,
    .joints{
        {"far foreleg", 14, Holder, {.at = {220, 163}, .anchor = {0.5f, 0.75f}}},
        {"far hind leg", 12, Holder, {.at = {358, 83}, .anchor = {0.5f, 0.75f}}},
        {"tail", 10, Holder, {.at = {411, 172}, .anchor = {0, 1}}},
        {"body", 13, Holder, {.at = {320, 71}, .anchor = {0.5f, 0}}},
        {"foreleg", 11, Holder, {.at = {273, 138}, .anchor = {0.5f, 1}}},
        {"hind leg", 9, Holder, {.at = {412, 206}, .anchor = {0.5f, 1}}},
        {"head", 3, Holder, {.at = {207, 146}, .anchor = {0.5f, 0}}},
        {"eye whites", 6, "head", {.at = {92, 110}}},
        {"far pupil", 4, "head", {.at = {55, 113}}},
        {"pupil", 5, "head", {.at = {129, 92}}},
        {"ear", 8, "head", {.at = {150, 100}, .anchor = {0, 0.55f}}},
        {"far ear", 7, "head", {.at = {37, 110}, .anchor = {1, 0.6f}}},
        {"face", 3, "head", {.at = {94, 88}}},
        {"mouth", 2, "head", {.at = {73, 22}}},
        {"trunk", 1, "head", {.at = {85, 66}, .anchor = {0.7f, 0.55f}}},
        {"eyelids", 15, "head", {.at = {92, 110}, .visible = false}},
    },
};

// Mouth and eyelids hang on the head and so follow its lean of 25 degrees about the anchor at
// (112, 151), low on the side of the body.
const Rig Fox{
    .number = 15,
    .joints{
        {"tail", 9, Holder, {.at = {241, 132}, .anchor = {0.05f, 0.25f}}},
        {"far foreleg", 10, Holder, {.at = {104, 114}, .anchor = {0.5f, 0.9f}}},
        {"far hind leg", 8, Holder, {.at = {197, 120}, .anchor = {0.5f, 0.9f}}},
        {"body", 7, Holder, {.at = {174, 124}}},
        {"foreleg", 6, Holder, {.at = {132, 114}, .anchor = {0.5f, 0.9f}}},
        {"hind leg", 5, Holder, {.at = {231, 123}, .anchor = {0.5f, 0.9f}}},
        {"head", 4, Holder, {.at = {112, 151}, .anchor = {0.75f, 0.2f}}},
        {"mouth", 2, "head", {.at = {82, 27}}},
        {"eyelids", 1, "head", {.at = {86, 70}, .visible = false}},
    },
};

// A part needs no loop: the far hind leg has none in `giraffeLoops` and keeps this pose. The open
// mouth starts hidden, since its loop waits and speaks before it first shows it.
const Rig Giraffe{
    .number = 14,
    .joints{
        {"tail", 3, Holder, {.at = {195, 148}, .anchor = {0.1f, 0.95f}}},
        {"far foreleg", 7, Holder, {.at = {77, 131}, .anchor = {0.5f, 0.95f}}},
        {"far hind leg", 6, Holder, {.at = {150, 135}, .anchor = {0.5f, 0.95f}}},
        {"body", 5, Holder, {.at = {110, 203}}},
        {"head", 1, Holder, {.at = {82, 236}, .anchor = {0.75f, 0.25f}}},
        {"foreleg", 4, Holder, {.at = {98, 134}, .anchor = {0.5f, 0.95f}}},
        {"hind leg", 2, Holder, {.at = {180, 138}, .anchor = {0.5f, 0.95f}}},
        {"open mouth", 9, "head", {.at = {47, 15}, .visible = false}},
    },
};

// Picture 6 is used twice, as back and as body, with the far legs listed between the two so that
// they come out from behind the body. Only the head, the tail and the eyelids have loops.
const Rig Horse{
    .number = 10,
    .joints{
        {"tail", 9, Holder, {.at = {102, 190}, .anchor = {0.95f, 0.9f}}},
        {"back", 6, Holder, {.at = {220, 13}, .anchor = {0.5f, 0}}},
        {"far hind leg", 7, Holder, {.at = {152, 175}, .anchor = {0.5f, 1}}},
        {"far foreleg", 8, Holder, {.at = {295, 157}, .anchor = {0.45f, 1}}},
        {"body", 6, Holder, {.at = {220, 159}}},
        {"hind leg", 3, Holder, {.at = {92, 172}, .anchor = {0, 1}}},
        {"foreleg", 1, Holder, {.at = {260, 154}, .anchor = {0.45f, 1}}},
        {"head", 5, Holder, {.at = {311, 266}}},
        {"eyelids", 2, "head", {.at = {115, 84}, .visible = false}},
    },
};

// Unlike the other animals' legs, these are anchored at the foot, 0.05 from the lower edge, so the
// crouch to 0.95 lowers their upper end and leaves the feet standing at y = 6.
const Rig Kangaroo{
    .number = 13,
    .joints{
        {"tail", 6, Holder, {.at = {195, 70}, .anchor = {0.1f, 0.25f}}},
        {"far arm", 7, Holder, {.at = {109, 150}, .anchor = {0.75f, 0.75f}}},
        {"far leg", 8, Holder, {.at = {140, 6}, .anchor = {0.5f, 0.05f}}},
        {"body", 5, Holder, {.at = {149, 114}}},
        {"head", 4, Holder, {.at = {127, 184}, .anchor = {0.75f, 0.25f}}},
        {"arm", 2, Holder, {.at = {146, 158}, .anchor = {0.75f, 0.9f}}},
        {"leg", 1, Holder, {.at = {183, 6}, .anchor = {0.6f, 0.05f}}},
        {"eyelids", 3, "head", {.at = {71, 57}, .visible = false}},
        {"open mouth", 9, "head", {.at = {50, 17}}},
    },
};

// The mouth rests on picture 2, the last of the pair that `leopardLoops` plays, so both runs
// around the name end as the mouth began.
const Rig Leopard{
    .number = 12,
    .joints{
        {"tail", 8, Holder, {.at = {246, 137}, .anchor = {0.1f, 0.5f}}},
        {"far foreleg", 5, Holder, {.at = {108, 122}, .anchor = {0.5f, 0.9f}}},
        {"far hind leg", 9, Holder, {.at = {203, 114}, .anchor = {0.5f, 0.9f}}},
        {"body", 7, Holder, {.at = {172, 134}}},
        {"foreleg", 10, Holder, {.at = {137, 117}, .anchor = {0.5f, 0.9f}}},
        {"head", 4, Holder, {.at = {127, 162}, .anchor = {0.75f, 0.25f}}},
        {"hind leg", 6, Holder, {.at = {236, 116}, .anchor = {0.5f, 0.9f}}},
        {"mouth", 2, "head", {.at = {75, 22}}},
        {"eyelids", 3, "head", {.at = {77, 72}}},
    },
};

// The tuft hangs on the tail, so their turns add up: with the tail at -10 and the tuft at 15, the
// tuft stands at 5. Picture 4 serves both the leg, which moves, and the hind leg, which has no
// loop and lies behind the body.
const Rig Lion{
    .number = 8,
    .joints{
        {"tail", 6, Holder, {.at = {263, 70}, .anchor = {0.5f, 0.15f}}},
        {"tuft", 7, "tail", {.at = {45, 155}, .anchor = {0.3f, 0.15f}}},
        {"far leg", 3, Holder, {.at = {89, 154}, .anchor = {0.5f, 1}}},
        {"hind leg", 4, Holder, {.at = {163, 91}}},
        {"body", 5, Holder, {.at = {163, 108}}},
        {"leg", 4, Holder, {.at = {128, 144}, .anchor = {0.65f, 1}}},
        {"head", 1, Holder, {.at = {99, 109}, .anchor = {0.45f, 0}}},
        {"eyelids", 2, "head", {.at = {88, 130}}},
        {"open mouth", 8, "head", {.at = {88, 57}}},
    },
};

// The eyelids' scale of 1.06 lasts because their loop only shows and hides them; a `squeeze` would
// leave them at 1. The arms' anchors mirror each other at the shoulders, so a shrug to 0.6 raises
// the hands by 0.85 * 0.4, or 0.34 of the arm's height.
const Rig Monkey{
    .number = 9,
    .joints{
        {"tail", 9, Holder, {.at = {90, 130}, .anchor = {0.9f, 0.1f}}},
        {"body", 8, Holder, {.at = {155, 116}}},
        {"left leg", 7, Holder, {.at = {90, 107}, .anchor = {0.75f, 0.75f}}},
        {"right leg", 6, Holder, {.at = {223, 108}, .anchor = {0.25f, 0.75f}}},
        {"left arm", 5, Holder, {.at = {127, 156}, .anchor = {0.85f, 0.85f}}},
        {"right arm", 4, Holder, {.at = {184, 155}, .anchor = {0.15f, 0.85f}}},
        {"head", 1, Holder, {.at = {158, 177}, .anchor = {0.5f, 0}}},
        {"eyelids", 2, "head", {.at = {123, 79}, .scale = 1.06f}},
        {"open mouth", 3, "head", {.at = {122, 19}, .visible = false}},
    },
};

// The limbs come before the body, which hides their inner ends. Those ends overlap: the left arm
// is fixed at x = 180 and the right one at 138, each near its inner edge, so a turn or squeeze
// moves the outer end.
const Rig Panda{
    .number = 4,
    .joints{
        {"left arm", 9, Holder, {.at = {180, 160}, .anchor = {0.95f, 0.5f}}},
        {"left leg", 10, Holder, {.at = {202, 43}, .anchor = {0.95f, 0.5f}}},
        {"right arm", 7, Holder, {.at = {138, 160}, .anchor = {0, 0.5f}}},
        {"right leg", 8, Holder, {.at = {125, 43}, .anchor = {0, 0.5f}}},
        {"body", 6, Holder, {.at = {165, 97}}},
        {"head", 1, Holder, {.at = {165, 159}, .anchor = {0.5f, 0}}},
        {"eyelids", 2, "head", {.at = {123, 88}}},
        {"mouth", 3, "head", {.at = {120, 27}}},
        {"nose", 5, "head", {.at = {121, 56}}},
    },
};

// As with the cow, a transparent neck carries a second copy of the head's picture, so that the
// ears can lie behind the head and still follow the neck's turns. The eyelids are listed after the
// eyes to cover them.
const Rig Pig{
    .number = 6,
    .joints{
        {"body", 9, Holder, {.at = {148, 88}}},
        {"left arm", 8, Holder, {.at = {90, 118}, .anchor = {0.75f, 0.75f}}},
        {"right arm", 7, Holder, {.at = {200, 118}, .anchor = {0.25f, 0.75f}}},
        {"neck", 4, Holder, {.at = {145, 122}, .anchor = {0.5f, 0}, .opacity = 0}},
        {"left leg", 11, Holder, {.at = {94, 52}, .anchor = {0.5f, 0.8f}}},
        {"right leg", 10, Holder, {.at = {196, 52}, .anchor = {0.5f, 0.8f}}},
        {"left ear", 6, "neck", {.at = {32, 118}, .anchor = {0.6f, 0.4f}}},
        {"right ear", 5, "neck", {.at = {138, 118}, .anchor = {0.4f, 0.4f}}},
        {"head", 4, "neck", {.at = {85, 80}}},
        {"eyes", 3, "neck", {.at = {84, 92}}},
        {"eyelids", 12, "neck", {.at = {85, 92}, .scale = 0.815f, .visible = false}},
        {"mouth", 13, "neck", {.at = {86, 25}}},
        {"snout", 1, "neck", {.at = {85, 58}}},
    },
};

} // namespace game
