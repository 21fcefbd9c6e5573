/*
 * Lets a finger paint on a canvas under a fruit outline, with a palette, an eraser, a size slider
 * and arrows between the fruits. A press picks at most one button or colour; a moving finger
 * paints or slides the knob. Each stroke reads the tool, the palette and the knob's height afresh,
 * so no brush size is stored. `turnTo` gives a fresh sheet: it sets the picture number, the arrows
 * and the outline, and wipes the paint.
 */
#include "game/puzzles/Coloring_Fruit.h"

#include "engine/Stage.h"
#include "game/app/InterfaceJNI.h"
#include "game/app/Progress.h"
#include "game/app/SceneManager.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace game {
namespace {

constexpr int FruitCount = 13;
constexpr Rect Paper{{350, 35}, {440, 575}};

enum ButtonOpacity { Inactive = 150, Active = 255 };
constexpr Color InactiveTint{170, 170, 170};

// In the slider's own space.
constexpr float KnobX = 25;
constexpr float LowestKnob = 27;
constexpr float HighestKnob = 360;
constexpr float BandHeight = 20;

/// For each band of the slider, from the bottom up.
constexpr std::array BrushScales{2.2f, 2.1f, 2.0f, 1.9f, 1.8f, 1.8f, 1.7f, 1.6f, 1.5f,
                                 1.4f, 1.3f, 1.2f, 1.1f, 1.0f, 0.9f, 0.8f, 0.7f, 0.6f};

// The opacity is also the button's state: `pressed` ignores a button whose opacity is not 255, so
// fading one for its looks would switch it off.
void setActive(Sprite& arrow, bool active) {
    arrow.opacity = active ? Active : Inactive;
    arrow.tint = active ? White : InactiveTint;
}

} // namespace

bool Coloring_Fruit::setUp() {
    placeStretched("BannerAds.png", {568, 50}, 1000);
    PaintCanvas = add<Canvas>({.at = WindowSize / 2.0f}, WindowSize);
    PlainBackground = placeStretched("New_Draw_Plainbackground.png", {575, 320});
    CanvasFrame = place("Playarea_canvas.png", {568, 320}, 0.78f);
    FruitOutline = place("Fruit_Line_1.png", {568, 345}, 0.74f, 50);
    addControls();
    // Needs the canvas, the outline and the arrows, so it comes after `addControls`.
    turnTo(Level_Index_Pic_Fruit);

    InterfaceJNI::ImagePermission();
    playBackgroundMusic("BGSound_ABCTrace.mp3");
    InterstitialGate();
    return true;
}

void Coloring_Fruit::addControls() {
    RightPanel = placeStretched("New_Draw_right_panel.png", {1063, 320});
    LeftPanel = placeStretched("New_Draw_Left_panel.png", {78, 320});
    palette.addPlate(*this, {80, 325});
    HomeButton = place("Level_Screennext_button.png", {60, 595}, 0.87f);
    ShareButton = place("New_Draw_BT_Share.png", {1063, 585});
    SizeSlider = place("New_Draw_Playarea_bar1.png", {1063, 370}, 1, 100);
    Knob = SizeSlider->addSprite("New_Draw_Playarea_bar1_1.png", {.at = {KnobX, 162}});
    EraserButton = place("New_Draw_Eraser_btn.png", {1063, 150});
    RefreshButton = place("refreshBtn.png", {926, 560}, 0.8f);
    PreviousArrow = place("New_Draw_previous_Btn.png", {230, 165});
    NextArrow = place("New_Draw_Next_Btn.png", {900, 165});
}

void Coloring_Fruit::turnTo(int picture) {
    // A number beyond either end stays at 1 or 13. The refresh button passes the current number,
    // which keeps the fruit and wipes the paint.
    Level_Index_Pic_Fruit = std::clamp(picture, 1, FruitCount);
    setActive(*PreviousArrow, Level_Index_Pic_Fruit > 1);
    setActive(*NextArrow, Level_Index_Pic_Fruit < FruitCount);
    PaintCanvas->clear(White);
    ShowAlert_Call();
}

void Coloring_Fruit::ShowAlert_Call() {
    FruitOutline->setPicture(numbered("Fruit_Line_%d.png", Level_Index_Pic_Fruit));
}

void Coloring_Fruit::TouchOnSprite() {
    if (pressed(ShareButton))
        ImageGenerate1();
    else if (touched(HomeButton))
        SceneManager::OnChooseBunch();
    else if (pressed(EraserButton))
        ToolMode = Tool::Eraser;
    else if (pressed(RefreshButton))
        turnTo(Level_Index_Pic_Fruit);
    else if (pressed(NextArrow))
        turnTo(Level_Index_Pic_Fruit + 1);
    else if (pressed(PreviousArrow))
        turnTo(Level_Index_Pic_Fruit - 1);
    else if (palette.select(TouchPoint))
        ToolMode = Tool::Brush;
}

/// Whether the touch began on the button while it is active. If so, it clicks.
bool Coloring_Fruit::pressed(const Ref<Sprite>& button) const {
    if (button->opacity != Active || !touched(button)) return false;
    CallSound(ToolClick);
    return true;
}

void Coloring_Fruit::onTouchMoved(const Touch& touch) {
    if (isOnPaper(touch.at)) paintStroke(touch.at, touch.previous);
    slideKnob(touch.at);
}

bool Coloring_Fruit::isOnPaper(Vec2 point) const {
    return Rect{GetPositionMin(Paper.origin), GetPositionMin(Paper.size)}.contains(point) &&
           CanvasFrame->contains(point);
}

/// Stamps the brush once a pixel, from the finger back to just short of where it was.
void Coloring_Fruit::paintStroke(Vec2 at, Vec2 previous) {
    const float length = glm::distance(at, previous);
    // A move of one pixel or less paints nothing. A length of 4.6 gives four stamps, 0 to 3 pixels
    // back from the finger; the starting point is left to the stroke before, which put its first
    // stamp there.
    if (length <= 1) return;

    std::vector<Vec2> stamps(static_cast<std::size_t>(length));
    for (float step = 0; Vec2 & stamp : stamps) stamp = at + (previous - at) * (step++ / length);
    // The eraser is white paint, the colour that `turnTo` clears the canvas to. A brush with no
    // colour chosen paints white too.
    BrushStamp.tint = ToolMode == Tool::Brush ? palette.PaletteColor().value_or(White) : White;
    BrushStamp.scale = MinScale * BrushScale();
    PaintCanvas->stamp(BrushStamp, stamps);
}

void Coloring_Fruit::slideKnob(Vec2 finger) {
    const float height = SizeSlider->toLocal(finger).y;
    // Beyond these limits the knob stays where it was; it does not jump to the nearer end.
    if (SizeSlider->contains(finger) && height >= LowestKnob && height <= HighestKnob) Knob->position = {KnobX, height};
}

float Coloring_Fruit::BrushScale() const {
    // The knob's first height, 162, falls in band 8 and gives 1.5. At 360 the division gives 18,
    // one past the last entry, and the `min` below brings it back to 17, which gives 0.6.
    const auto band = static_cast<std::size_t>(Knob->position.y / BandHeight);
    return BrushScales[std::min(band, BrushScales.size() - 1)];
}

/// Saves the painting with its frame and outline, and hands it to the host if it could be written.
void Coloring_Fruit::ImageGenerate1() {
    const auto showControls = [this](bool shown) {
        for (const Ref<Sprite>& control :
             {PlainBackground, RightPanel, LeftPanel, palette.PalettePlate, SizeSlider, HomeButton, ShareButton,
              EraserButton, RefreshButton, PreviousArrow, NextArrow})
            control->visible = shown;
    };

    Canvas capture(WindowSize);
    // The controls are hidden only while the scene is drawn into `capture`. This goes by `visible`
    // because a changed opacity would upset `pressed` and the grey arrows. The knob needs no entry
    // in the list, since it hangs on the slider.
    showControls(false);
    capture.stamp(*this);
    showControls(true);
    if (capture.saveToPng(stage().dataFolder() + "/screeshot.png")) InterfaceJNI::Saveimage();
}

} // namespace game
