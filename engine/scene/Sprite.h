#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct Picture;

/// A node that shows a picture and has its size.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& picture) { setPicture(picture); }

    bool flippedX = false; ///< A flip mirrors the picture only, not the children.
    bool flippedY = false;

    const std::string& picture() const { return pictureName; }
    void setPicture(const std::string& picture);
    Vec2 size() const override;

    /// Draws the picture alone, whatever the sprite's visibility, opacity and tint.
    void drawShape(Painter& painter, const Transform& parentToTarget) const;

protected:
    void paint(Painter& painter, const Transform& toTarget) const override;
    void releaseOwnPixels() override;
    void namePictures(std::vector<std::string>& names) const override { names.push_back(pictureName); }
    void restoreOwnPixels() override;
    const Picture& image() const { return *loaded; }

private:
    Rect flippedBox() const;

    std::string pictureName;
    std::shared_ptr<const Picture> loaded;
};

} // namespace engine
