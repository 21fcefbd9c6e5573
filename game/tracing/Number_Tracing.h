#pragma once

#include "game/tracing/CheckpointTracing.h"
#include "game/tracing/HandDemo.h"
#include "game/tracing/TracingLayer.h"

namespace game {

/// Tracing one of the numbers 1 to 20. Every number has a screen of its own, and back goes down through them.
class Number_Tracing : public TracingLayer {
    bool setUp() override;
    void addCard(int shown);
    void CallNextLevel();

    void TouchOnSprite() override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void OnBackKey() override;
    void onUncovered() override;

    void FillColortoAll();
    void CallPartical(Vec2 point, const std::string& file);
    void AlertScreen();

    int number = 0;
    bool traceable = false; ///< False for a number that has no exercise, and once it is complete.
    CheckpointTracing tracing;
    TraceCheckpoints Checkpoints;
    HandDemo NumberHand;
    Ref<Sprite> Background, LabelPanel, NextArrow, BackButton, DottedGuide, NumberFill, NumberPicture;
    std::vector<Ref<Label>> NumberLabel;
};

} // namespace game
