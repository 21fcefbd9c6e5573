/*
 * Leads from a choice of four or six pieces to a scrolling row of pictures, and from a picture to
 * the puzzle screen. The very first visit opens on the size board, later ones on the row of the
 * size last played. A row is built when it is first shown and then kept, hidden or visible.
 * Puzzle_Index and Level_Index carry the choice to the puzzle screen and are read again when this
 * screen is set up.
 */
#include "game/matching/Cnt_ChooseBunch.h"

#include "engine/Stage.h"
#include "game/app/Progress.h"
#include "game/app/SceneManager.h"

#include <algorithm>

namespace game {
namespace {

constexpr int PicturesPerPage = 3;
constexpr float FirstButtonX = 450;
constexpr float ButtonGap = 50;

/// True only the first time ever that it is asked about this setting.
bool firstTime(const std::string& key) {
    // Asking uses up the answer, since the setting is stored at once. Ask only where the first
    // time is acted on.
    if (stage().settings.getInt(key) != 0) return false;
    stage().settings.setInt(key, 1);
    return true;
}

void LoadScrollView_Call(ScrollView& row) { row.scrollTo(0, 1.5f); }

void onScrollViewAction(int pieceCount, int place, ButtonEvent event) {
    if (event != ButtonEvent::Ended) return;
    Puzzle_Index = pieceCount;
    // The place counts from 0, while the numbers in the icons' names count from 1.
    Level_Index = place;
    SceneManager::OnPuzzle_4_6_Screen();
}

} // namespace

bool Cnt_ChooseBunch::setUp() {
    // These two take no tablet shift, which would push them over the window's edge.
    Background = addBackdrop("Shape_BG.png");
    SettingsButton = place("BT_setting_1.png", {1086, 590}, 0.75f);

    SizeBoard = addSprite("Puzzle_borad.png", {.at = countingChooserPlace({568, 320}), .scale = MinScale, .z = 100});
    HomeButton = addHomeButton(100);
    HomeButton->position = countingChooserPlace({60, 580});
    addChoice(four);
    addChoice(six);

    // Both choices must have been added by now, because showSizeBoard animates them.
    if (firstTime("AfterComeLevel")) {
        SettingsButton->visible = false;
        showSizeBoard();
    } else {
        showLastPlayed();
    }
    run(sequence(wait(0.5f), playSound("puzzles.mp3")));
    return true;
}

void Cnt_ChooseBunch::addChoice(PuzzleSize& option) {
    const int pieces = option.jigsaw.pieceCount;
    option.Choice =
        SizeBoard->addSprite(numbered("Puzzle_%dx%d_p.png", pieces, pieces), {.at = {option.choiceX, 230}, .z = 100});
}

void Cnt_ChooseBunch::addRow(PuzzleSize& option) {
    const int pieces = option.jigsaw.pieceCount, pictures = option.jigsaw.pictureCount;
    const auto icon = [pieces](int place) { return numbered("Level_Icon_%d_%d.png", pieces, place + 1); };
    // This sprite serves only to measure the first icon, whose width then stands for the whole
    // row.
    const float iconWidth = Sprite(icon(0)).size().x;
    // The pitch does not grow with the window, so larger buttons would cover each other.
    const float buttonScale = std::min(0.75f * MinScale, 1.0f);

    option.Row = add<ScrollView>({.at = countingChooserPlace({10, 20}), .anchor = {0, 0}},
                                 Vec2(WindowSize.x, 0.8f * WindowSize.y),
                                 iconWidth * static_cast<float>(pictures + 1) + option.stripMargin);
    option.Row->bounces = true;
    for (int place = 0; place < pictures; ++place) {
        // Icons 600 wide would stand at 450, 1100 and 1750, whatever the scale of the buttons.
        const Vec2 at(FirstButtonX + (iconWidth + ButtonGap) * static_cast<float>(place), 0.4f * WindowSize.y);
        option.Row->addButton(icon(place), {.at = at, .scale = buttonScale},
                              [pieces, place](ButtonEvent event) { onScrollViewAction(pieces, place, event); });
    }
}

void Cnt_ChooseBunch::showSizeBoard() {
    SizeBoard->visible = true;
    for (const PuzzleSize* option : {&four, &six}) {
        // A size that has not been chosen yet has no row to hide.
        if (option->Row) option->Row->visible = false;
        option->Choice->scale = 0;
        option->Choice->run(sequence(scaleTo(0.15f, 1), scaleTo(0.15f, 0.9f), scaleTo(0.15f, 1)));
    }
}

// Leaves the other size's row alone: showSizeBoard has hidden it before another size can be
// chosen.
void Cnt_ChooseBunch::showRow(PuzzleSize& option) {
    if (!option.Row) addRow(option);
    option.Row->visible = true;
    SettingsButton->visible = true;
    SizeBoard->visible = false;
}

void Cnt_ChooseBunch::showLastPlayed() {
    // Any value other than 4 opens the six-piece row.
    PuzzleSize& option = Puzzle_Index == 4 ? four : six;
    showRow(option);
    // Here Level_Index counts from 1, and 0 leaves the row where it is. Picture 7 gives page (7 -
    // 1) / 3 = 2, the third offset. A row with more than three pictures for each offset would make
    // the lookup throw.
    if (Level_Index >= 1 && Level_Index <= option.jigsaw.pictureCount)
        option.Row->jumpTo(option.pageOffsets.at((Level_Index - 1) / PicturesPerPage));
}

void Cnt_ChooseBunch::TouchOnSprite() {
    if (touched(HomeButton)) {
        CallSound("next.mp3");
        SceneManager::OnChooseBunch();
    } else if (SizeBoard->visible) {
        if (touched(four.Choice)) choose(four);
        if (touched(six.Choice)) choose(six);
    } else if (touched(SettingsButton)) {
        CallSound(ToolClick);
        showSizeBoard();
    }
}

void Cnt_ChooseBunch::choose(PuzzleSize& option) {
    CallSound("next.mp3");
    showRow(option);
    if (!firstTime(numbered("Load_%d", option.jigsaw.pieceCount))) return;

    // A sweep from the far end shows the child that the row scrolls.
    Puzzle_Index = option.jigsaw.pieceCount;
    option.Row->scrollTo(option.Row->rightEnd(), 0.01f, Easing::None);
    // The jump to the far end takes 0.01 s, so it is over when this glide back to the start
    // begins. The captured reference keeps the row alive until then.
    run(sequence(wait(0.15f), call([row = option.Row] { LoadScrollView_Call(*row); })));
}

} // namespace game
