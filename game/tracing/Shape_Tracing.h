#pragma once

#include "game/tracing/CheckpointTracing.h"
#include "game/tracing/HandDemo.h"
#include "game/tracing/TracingLayer.h"

namespace game {

/// Tracing one of twelve shapes, as often as the child likes. Its arrows open a fresh screen with another.
class Shape_Tracing : public TracingLayer {
    bool setUp() override;
    void addCard();
    void addArrows();
    void CallNextLevel();

    void TouchOnSprite() override;
    void openShape(int index);
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void FillColortoAll();
    void AlertScreen();

    int shape = 0;
    CheckpointTracing tracing;
    TraceCheckpoints Checkpoints;
    HandDemo ShapeHand;
    RunHandle comingFill;
    Ref<Sprite> Background, LabelPanel, HomeButton, PrevArrow, NextArrow, DottedGuide, ShapeFill, ShapePicture;
    Ref<Label> ShapeNameLabel;
};

} // namespace game
