/*
 * Builds the panel that closes a picture or a game, over a sheet that dims the screen. Each public
 * opener goes through open, which makes the sheet, the panel, its title and its buttons, and the
 * hippo, timer, circle or stars are added afterwards. Those additions need the Panel that open
 * sets, so the order matters. Actions and buttons capture this, so the popup must outlive them.
 */
#include "game/puzzles/ResultPopup.h"

#include "engine/widgets/Menu.h"

#include <array>

namespace game {
namespace {

struct StarPlace {
    Vec2 at;
    float rotation;
    float delay;
};

constexpr std::array<StarPlace, 3> StarPlaces{{
    {.at = {166, 179}, .rotation = -38, .delay = 0.5f},
    {.at = {258, 230}, .rotation = 0, .delay = 0.9f},
    {.at = {350, 172}, .rotation = 39, .delay = 1.3f},
}};

Action swellAfter(float delay) { return sequence(wait(delay), scaleTo(0.35f, 1.2f), scaleTo(0.35f, 1)); }

// Indexed by Game: the swap puzzle's sheet becomes opaque, while the fishing game's lets the
// screen show through.
constexpr std::array<int, 2> SheetOpacity{255, 155};

} // namespace

// The hippo, the timer and the stars are put on the panel after the title: at depth 0 they stand in front of its
// ribbon, at 3 or 5 behind it.
const ResultPopup::Title ResultPopup::TimeOut{.picture = "time_out.png", .at = {255, 72}, .z = {0, 0}};
const ResultPopup::Title ResultPopup::LevelFailed{.picture = "level_failed.png", .at = {255, 72}, .z = {0, 0}};
const ResultPopup::Title ResultPopup::LevelComplete{.picture = "level_complete.png", .at = {255, 100}, .z = {0, 5}};
const ResultPopup::Title ResultPopup::PictureComplete{.picture = "puzzell_complete.png", .at = {255, 100}, .z = {3, 3}};

void ResultPopup::openTimeOut(Handler home, Handler restart) {
    openSetback(TimeOut, std::move(home), std::move(restart));
    // The timer swells from 1.45 to 2.15 seconds, then swings nine times at a second each, and is
    // upright again after 11.65 seconds.
    Panel->addSprite("Level_timer.png", {.at = {251, 208}})
        ->run(sequence(swellAfter(1.45f), repeat(9, rotateTo(0.5f, -10), rotateTo(0.5f, 10)), rotateTo(0.5f, 0)));
}

void ResultPopup::openLevelFailed(Handler home, Handler restart) {
    openSetback(LevelFailed, std::move(home), std::move(restart));
    Panel->addSprite("Level_hippo.png", {.at = {251, 192}});
}

void ResultPopup::openLevelComplete(int stars, Handler home, Handler restart, Handler next) {
    screen.run(playSound("cheer_star.mp3"));
    openSuccess(LevelComplete, stars,
                {{"homeBtn.png", {150, -35}, std::move(home)},
                 {"refreshBtn.png", {250, -15}, std::move(restart)},
                 {"nextBtn.png", {350, -35}, std::move(next)}});
}

void ResultPopup::openPictureComplete(int stars, Handler home, Handler next) {
    openSuccess(PictureComplete, stars,
                {{"homeBtn.png", {190, -25}, std::move(home)}, {"nextBtn.png", {310, -25}, std::move(next)}});
    addCircle();
}

// Needs an earlier open. It leaves inputPaused alone, since a pressed button has cleared it before
// its handler runs.
void ResultPopup::close() {
    DimSheet->remove();
    Panel->remove();
}

void ResultPopup::openSetback(const Title& title, Handler home, Handler restart) {
    open(title, {{"homeBtn.png", {190, -25}, std::move(home)}, {"refreshBtn.png", {310, -25}, std::move(restart)}});
    addCircle();
    // The panel starts at scale 0, overshoots to 1.3 and settles at 1.1, whereas a success grows
    // straight to 1.1.
    Panel->run(sequence(scaleTo(0.5f, 1.3f * screen.MinScale), scaleTo(0.25f, 1.1f * screen.MinScale)));
}

void ResultPopup::openSuccess(const Title& title, int stars, const std::vector<Button>& buttons) {
    open(title, buttons);
    Panel->run(scaleTo(0.5f, 1.1f * screen.MinScale));
    for (int number = 1; const auto& [at, rotation, delay] : StarPlaces) {
        Panel->addSprite("blank_star.png", {.at = at, .rotation = rotation, .z = 1});
        const Ref<Sprite> star =
            Panel->addSprite("Level_star.png", {.at = at, .scale = 0, .rotation = rotation, .z = 2});
        // With two stars, numbers 1 and 2 go on and 3 is left at scale 0, so its blank star shows.
        // A count of 0 leaves all three blank.
        if (number++ > stars) continue;
        star->run(sequence(wait(delay), scaleTo(0.25f, 1)));
        screen.run(sequence(wait(delay), playSound("Level_Finish.mp3")));
    }
}

void ResultPopup::open(const Title& title, const std::vector<Button>& buttons) {
    const auto inGame = static_cast<std::size_t>(game);
    DimSheet = screen.addBackdrop("BG_CompleteQuestion.png", 550);
    DimSheet->opacity = 0;
    DimSheet->run(sequence(fadeTo(0.5f, SheetOpacity.at(inGame)), call([this] { screen.TouchEnable(true); })));

    Panel = screen.place("Level_Alert_Task.png", {568, 375}, 0, 551);
    Panel->addSprite(title.picture, {.at = title.at, .z = title.z.at(inGame)})->run(swellAfter(0.75f));

    const Ref<Menu> menu = Panel->add<Menu>({});
    // Each item copies its handler, because the list of buttons ends with the call that opened the
    // panel.
    for (const Button& button : buttons)
        menu->addItem(button.picture, button.at, [this, onPressed = button.onPressed] {
            // Cleared before the handler, so that a handler which opens another panel can pause
            // input again.
            screen.inputPaused = false;
            onPressed();
        });
    screen.inputPaused = true;
}

void ResultPopup::addCircle() {
    Panel->addSprite("PopupCircle.png", {.at = {255, 150}, .scale = 0.7f, .z = -1})->run(forever(rotateBy(5, 360)));
}

} // namespace game
