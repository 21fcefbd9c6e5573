#pragma once

#include "engine/scene/Label.h"
#include "game/music/FanMenu.h"

namespace game {

/// What sets one rhyme's furniture apart from the others'.
struct Rhyme {
    struct Arrow {
        Vec2 at;
        void (*opens)() = nullptr; ///< An arrow that leads nowhere is grey.
    };
    struct Lettering {
        Vec2 at; ///< In the label's parent.
        float size;
        float wrapWidth;
        Color colour;
    };

    const char* background;
    const char* song;
    Vec2 banner;
    int stageZ = 0;
    Arrow next;
    Arrow previous;
    Lettering lyrics;
    FanMenu::Layout fan;
};

/// A sing-along without a goal: a song in a loop, its words, and puppets. Arrows lead from rhyme to rhyme.
class RhymeScene : public SceneLayer {
protected:
    explicit RhymeScene(const Rhyme& which) : rhyme(which) {}

    /// Puts the rhyme's own pictures, puppets and words on the `RhymeStage`.
    virtual void setStage() = 0;

    void addLyrics(Node& parent, const std::string& text);

    /// Its space is the design's. It keeps its shape in the middle of any window, while the backdrop stretches.
    Ref<Sprite> RhymeStage;
    Ref<Label> LyricsLabel;

private:
    bool setUp() final;
    void TouchOnSprite() final;

    Ref<Sprite> addArrow(const Rhyme::Arrow& arrow);
    bool follow(const Ref<Sprite>& button, const Rhyme::Arrow& arrow);

    const Rhyme& rhyme;
    Ref<Sprite> nextArrow;
    Ref<Sprite> previousArrow;
    std::unique_ptr<FanMenu> fanMenu;
};

} // namespace game
