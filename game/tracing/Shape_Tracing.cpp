/*
 * Runs the screen for tracing one shape. shape is fixed at set-up: an arrow stores another index
 * in Shape_Trace_Tool_Index and opens a new screen, while CallNextLevel lays out the same shape
 * again. Dragging from the start passes checkpoints, and lifting the finger once all are passed
 * brings the fill, two sounds and a pulsing arrow. If the player stays, the shape is offered
 * afresh, so CallNextLevel has to undo what a finished round leaves behind.
 */
#include "game/tracing/Shape_Tracing.h"

#include "engine/scene/Clip.h"
#include "game/app/InterfaceJNI.h"
#include "game/app/Progress.h"
#include "game/app/SceneManager.h"
#include "game/tracing/ShapeItems.h"

#include <algorithm>

namespace game {
namespace {

constexpr Vec2 Middle{568, 320};
constexpr float ArrowSize = 0.5f;

/// An arrow's opacity.
enum ArrowState { Dimmed = 150, Usable = 255 };

} // namespace

bool Shape_Tracing::setUp() {
    shape = Shape_Trace_Tool_Index;
    addSprite("BannerAds.png", {.at = centred({568, 600}), .scale = DesignScale, .z = 10000});
    Background = addBackdrop("BACKGROUND.png");
    Background->tint = {17, 133, 220};
    addCard();
    ShapeHand.addTo(*this, {.at = centred(Middle), .scale = MinScale, .z = 1010});
    palette.addPlate(*this, {1004, 310});
    // Starts far off the screen, away from the checkpoints.
    tracing.TraceProbe = placeCentred("Nail_brush_partDummy.png", {107000, 110});
    HomeButton = place("Level_Screennext_button.png", {60, 500});
    addArrows();
    LabelPanel = addSprite("Penel.png", {.at = centred({568, 15}), .scale = DesignScale, .z = 5005});
    ShapeNameLabel = add<Label>({.at = GetPositionMin({568, 35}), .scale = 1.32f * MinScale, .z = 5005}, "Shape Name",
                                Font{LabelFont, 40});
    CallNextLevel();

    InterfaceJNI::BannerHide();
    InterstitialGate();
    return true;
}

/// The guide, the trail and the fill lie under a card, and show where the outline is cut out of it.
void Shape_Tracing::addCard() {
    // The small pictures hold the place until CallNextLevel puts in those of the shape.
    tracing.PaintBox = placeCentred("Small_Trace_a.png", Middle, 0.85f);
    tracing.PaintBox->opacity = 0;
    DottedGuide = placeCentred("Small_Dotted_a.png", {568, 315}, 1, 1000);
    // Has to exist before the trail, whose clip takes it to cut the stamps to size.
    ShapeFill = placeCentred("Trace_BG.png", Middle, 1, 1001);
    ShapePicture = placeCentred("Small_Trace_a.png", Middle, 1, 1001);

    // The paint box comes so near the card's edge that stamps would peep out from under it.
    tracing.TrailStampList = add<Clip>({.z = 1000}, ShapeFill, 0);
    tracing.stampScale = MinScale;
}

void Shape_Tracing::addArrows() {
    PrevArrow = placeCentred("next_icon.png", {273, 325}, ArrowSize, 5000);
    // The opacity is also the arrow's state: TouchOnSprite obeys an arrow just while it equals
    // Usable.
    PrevArrow->opacity = shape == 1 ? Dimmed : Usable;
    NextArrow = placeCentred("next_icon.png", {863, 325}, ArrowSize, 5000);
    NextArrow->opacity = shape == ShapeCount ? Dimmed : Usable;
    NextArrow->flippedX = true;
}

void Shape_Tracing::CallNextLevel() {
    tracing.TrailStampList->removeChildren();
    ShapeFill->opacity = 0;
    // The last round may have left a palette colour here, which FillColortoAll would then fall
    // back on.
    ShapeFill->tint = {255, 3, 184};
    // An index out of range leaves the card without checkpoints or a walk of the hand.
    if (shape < 1 || shape > ShapeCount) return;

    const ShapeItem& item = shapeItem(shape);
    ShapeNameLabel->setText(item.name);
    ShapePicture->setPicture(numbered("Shape_Trace_%d.png", shape));
    // The paint box shares the card's picture, so its outline changes with the shape.
    tracing.PaintBox->setPicture(ShapePicture->picture());
    DottedGuide->setPicture(numbered("Shape_Doted_%d.png", shape));

    const std::vector<Vec2> points = allCentred(item.checkpoints);
    Checkpoints.place(*this, "Nail_brush_partDummy.png", 3 * MinScale, points);
    // Shown before the first move, so the hand is seen travelling to the start.
    HandWalk walk{show()};
    for (const Vec2 point : points) walk.push_back(moveTo(0.8f, point));
    ShapeHand.start(std::move(walk));
}

void Shape_Tracing::TouchOnSprite() {
    if (Checkpoints.startContains(TouchPoint)) {
        tracing.TraceStarted = true;
    } else if (touched(PrevArrow) && PrevArrow->opacity == Usable) {
        // The limits hold whatever shape is: 3 gives 2, while 2, 1 and anything lower give 1. The
        // next arrow stops at ShapeCount in the same way.
        openShape(std::max(shape, 2) - 1);
    } else if (touched(NextArrow) && NextArrow->opacity == Usable) {
        openShape(std::min(shape, ShapeCount - 1) + 1);
    } else if (touched(HomeButton)) {
        pressExitButton(*HomeButton);
        SceneManager::OnChooseBunch();
    } else {
        palette.select(TouchPoint);
    }
}

void Shape_Tracing::openShape(int index) {
    CallSound("next.mp3");
    Shape_Trace_Tool_Index = index;
    SceneManager::OnShape_Tracing();
}

void Shape_Tracing::onTouchMoved(const Touch& touch) {
    if (tracing.follow(touch.at, palette.PaletteColor())) Checkpoints.passAllMet(*tracing.TraceProbe);
}

void Shape_Tracing::onTouchEnded(const Touch&) {
    // Lifting another finger while the call is still waiting must not queue a second fill.
    if (!Checkpoints.allPassed() || comingFill.running()) return;
    ShapeHand.stop();
    comingFill = run(call([this] { FillColortoAll(); }));
}

void Shape_Tracing::FillColortoAll() {
    Checkpoints.rearm(10);
    ShapeFill->tint = palette.PaletteColor().value_or(ShapeFill->tint);
    ShapeFill->opacity = 255;
    run(sequence(playSound("cheer_star.mp3"), wait(0.6f), playSound("shine_sound_1.mp3"), wait(2),
                 call([this] { AlertScreen(); })));
}

/// Points the way on, and then offers the same shape again.
void Shape_Tracing::AlertScreen() {
    // Touches stay off for the first three pulses, 3 x 0.5 = 1.5 s. They come back for the other
    // nine, 4.5 s in which the player can leave before the same shape returns.
    TouchEnable(false);
    // Each pulse ends at the arrow's resting size, so repeating it does not make the arrow grow.
    const Action pulse = sequence(scaleTo(0.25f, 0.65f * MinScale), scaleTo(0.25f, ArrowSize * MinScale));
    // Nothing follows the last shape, so there the arrow back pulses instead.
    Node& arrow = shape < ShapeCount ? *NextArrow : *PrevArrow;
    arrow.run(sequence(repeat(3, pulse), call([this] { TouchEnable(true); }), repeat(9, pulse),
                       call([this] { CallNextLevel(); })));
}

} // namespace game
