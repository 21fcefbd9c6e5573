#pragma once

#include "game/app/SceneLayer.h"

namespace game {

/// The panel that ends a picture or a game. From its opening until one of its buttons is pressed, the screen behind it
/// hears neither touches nor the back key.
class ResultPopup {
public:
    using Handler = std::function<void()>;

    /// `dimming` is the opacity of the sheet that is laid over the screen.
    ResultPopup(SceneLayer& owner, int dimming) : screen(owner), sheetOpacity(dimming) {}

    void openTimeOut(Handler home, Handler restart);
    void openLevelFailed(Handler home, Handler restart);
    void openLevelComplete(int stars, Handler home, Handler restart, Handler next);
    void openPictureComplete(int stars, Handler home, Handler next);
    void close();

private:
    struct Button {
        const char* picture;
        Vec2 at;
        Handler onPressed;
    };

    void open(const std::string& title, Vec2 titleAt, const std::vector<Button>& buttons);
    void openSetback(const std::string& title, Handler home, Handler restart);
    void openSuccess(const std::string& title, int stars, const std::vector<Button>& buttons);
    void addCircle();

    SceneLayer& screen;
    int sheetOpacity;
    Ref<Sprite> DimSheet, Panel;
};

} // namespace game
