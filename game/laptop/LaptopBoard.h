#pragma once

#include "game/app/SceneLayer.h"
#include "game/laptop/LaptopKey.h"

#include <optional>

namespace game {

/// The base of the screens that are a toy laptop on a table.
class LaptopBoard : public SceneLayer {
protected:
    static constexpr int OnTop = 1000;

    /// The screens with wide keys set `Level_Index` to this, and their keys answer only while it stays so.
    static constexpr int WideKeysLevel = 2;

    /// Adds the room, the laptop with that picture, and the home button.
    void addFurniture(const std::string& frame, int homeZ = OnTop);

    /// Adds a key to the layer and to `Keys`, at a stretched design point and `size` times `MinScale` large.
    Ref<LaptopKey> addKey(LaptopKey::Faces faces, Vec2 design, float size = 1);

    /// Presses the key at the `TouchPoint`, if there is one, and gives its index.
    std::optional<int> pressTouchedKey();

    /// Lets up the key at that point, and no other.
    void releaseKeyAt(Vec2 point);

    /// A burst of two seconds at a window point.
    void CallPartical(Vec2 point, const std::string& definition);

    Ref<Sprite> Background, LaptopFrame, HomeButton;
    std::vector<Ref<LaptopKey>> Keys;

private:
    /// The index of the first visible key at a window point. Keys may hang on the layer or on the frame.
    std::optional<int> keyAt(Vec2 point) const;
};

} // namespace game
