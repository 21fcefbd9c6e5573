/*
 * Places a home button and a parked fan of others, gives a touch to the first button that contains
 * it, and slides four items along one line from the toggle. Touch is off while they slide.
 */
#include "game/music/FanMenu.h"

#include "game/app/InterfaceJNI.h"
#include "game/app/SceneManager.h"

namespace game {
namespace {

constexpr Vec2 OutOfReach{45545, 0};
constexpr int ItemCount = 4;
constexpr float StepSeconds = 0.3f;

} // namespace

FanMenu::FanMenu(SceneLayer& owner, const Layout& fan) : screen(owner), layout(fan) {
    const Vec2 parked = layout.origin + OutOfReach;
    toggle = screen.place("bt_Back.png", parked, 1, 1001);
    home = screen.place("Level_Screennext_button.png", {60, 500}, 1, 1000);
    for (Ref<Sprite>* item : {&spare, &rate, &share}) *item = screen.place("bt_Back.png", parked, 1, 1000);
}

bool FanMenu::press(Vec2 point) {
    const auto pressed = [&](const Ref<Sprite>& button, const char* sound) {
        if (!button->contains(point)) return false;
        pulse(*button);
        CallSound(sound);
        return true;
    };
    if (pressed(toggle, layout.toggleSound)) {
        if (layout.toggleOpens) MenuAnimation();
    } else if (pressed(rate, "BtnSound.mp3")) {
        InterfaceJNI::RateGame();
    } else if (pressed(share, "BtnSound.mp3")) {
        InterfaceJNI::Share();
    } else if (pressed(home, ToolClick)) {
        SceneManager::OnChooseBunch();
    } else {
        // A touch on spare is used up without any effect.
        return spare->contains(point);
    }
    return true;
}

void FanMenu::MenuAnimation() {
    screen.TouchEnable(false);
    open = !open;
    toggle->position = stop(0);
    if (open) pulse(*toggle);

    for (int rank = 1; const Ref<Sprite>& item : {home, spare, rate, share}) {
        std::vector<Action> steps;
        if (open) {
            for (int n = 1; n <= rank; ++n) steps.push_back(moveTo(StepSeconds, stop(n)));
        } else {
            // All four get back together: item 1 waits 3 * 0.3 seconds and makes two moves, item 4
            // makes five moves without waiting, and both take 1.5 seconds.
            steps.push_back(wait(static_cast<float>(ItemCount - rank) * StepSeconds));
            for (int n = rank; n >= 0; --n) steps.push_back(moveTo(StepSeconds, stop(n)));
        }
        // When opening, share arrives last, after 4 * 0.3 = 1.2 seconds; when closing, it arrives
        // with the rest. Touch therefore returns once all are still.
        if (item == share) steps.push_back(call([this] { screen.TouchEnable(true); }));
        item->run(sequence(std::move(steps)));
        ++rank;
    }
}

void FanMenu::pulse(Node& button) const { button.run(pressPulse(screen.MinScale, 0.85f)); }

Vec2 FanMenu::stop(int steps) const {
    return screen.GetPositionMin(layout.origin + layout.step * static_cast<float>(steps));
}

} // namespace game
