#pragma once

#include "engine/scene/Sprite.h"
#include "game/app/Basics.h"

namespace game {

/// A key of a toy keyboard. The picture that it shows is its only state.
class LaptopKey : public Sprite {
public:
    struct Faces {
        std::string up;
        std::string pressed;
    };

    explicit LaptopKey(Faces pictures) : Sprite(pictures.up), faces(std::move(pictures)) {}

    /// The faces of the key of a lower-case letter.
    static Faces letter(char letter) {
        const std::string ending = letter + std::string(".png");
        return {"Atoz_up_" + ending, "Atoz_Press_" + ending};
    }

    /// The faces of a wide key that carries its legend as children.
    static Faces blank() { return {"Key_Up.png", "Key_Press.png"}; }

    void press() { setPicture(faces.pressed); }
    void release() { setPicture(faces.up); }

    /// Turns it into another key, which is up.
    void setFaces(Faces pictures) {
        faces = std::move(pictures);
        release();
    }

private:
    Faces faces;
};

} // namespace game
