#pragma once

#include "game/app/SceneLayer.h"

#include <array>

namespace game {

/// The panel that ends a picture or a game. From its opening until one of its buttons is pressed, the screen behind it
/// hears neither touches nor the back key.
class ResultPopup {
public:
    using Handler = std::function<void()>;

    /// The games that end in this panel. Each dims the screen in its own way, and stacks its titles in its own way.
    enum class Game { SwapPuzzle, Fishing };

    ResultPopup(SceneLayer& owner, Game game) : screen(owner), game(game) {}

    void openTimeOut(Handler home, Handler restart);
    void openLevelFailed(Handler home, Handler restart);
    void openLevelComplete(int stars, Handler home, Handler restart, Handler next);
    void openPictureComplete(int stars, Handler home, Handler next);
    void close();

private:
    /// A title picture, its place, and its depth on the panel in each `Game`.
    struct Title {
        const char* picture;
        Vec2 at;
        std::array<int, 2> z;
    };
    static const Title TimeOut, LevelFailed, LevelComplete, PictureComplete;

    struct Button {
        const char* picture;
        Vec2 at;
        Handler onPressed;
    };

    void open(const Title& title, const std::vector<Button>& buttons);
    void openSetback(const Title& title, Handler home, Handler restart);
    void openSuccess(const Title& title, int stars, const std::vector<Button>& buttons);
    void addCircle();

    SceneLayer& screen;
    Game game;
    Ref<Sprite> DimSheet, Panel;
};

} // namespace game
