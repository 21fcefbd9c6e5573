#pragma once

#include "engine/scene/Canvas.h"
#include "game/app/SceneLayer.h"
#include "game/tracing/ColorPalette.h"

namespace game {

/// Finger painting under one of thirteen fruit outlines. The painting is nothing but the pixels of a canvas.
class Coloring_Fruit : public SceneLayer {
    enum class Tool { Eraser = 100, Brush = 300 };

    bool setUp() override;
    void addControls();
    void turnTo(int picture);
    void ShowAlert_Call();

    void TouchOnSprite() override;
    bool pressed(const Ref<Sprite>& button) const;
    void onTouchMoved(const Touch& touch) override;
    bool isOnPaper(Vec2 point) const;
    void paintStroke(Vec2 at, Vec2 previous);
    void slideKnob(Vec2 finger);
    float BrushScale() const;

    void ImageGenerate1();

    Ref<Canvas> PaintCanvas;
    Ref<Sprite> PlainBackground, CanvasFrame, FruitOutline, RightPanel, LeftPanel;
    Ref<Sprite> HomeButton, ShareButton, EraserButton, RefreshButton, PreviousArrow, NextArrow, SizeSlider, Knob;
    ColorPalette palette;
    Sprite BrushStamp{"brush.png"}; ///< In no tree: it is only ever drawn into the canvas.
    Tool ToolMode = Tool::Brush;
};

} // namespace game
