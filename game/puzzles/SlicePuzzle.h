#pragma once

#include "game/matching/DragLayer.h"

namespace game {

/// A picture cut into pieces, which the child drags from a tray to their places on its silhouette.
/// Every part of the puzzle is a child of the board, and is placed in the board's space.
class SlicePuzzle : public DragLayer {
public:
    void onTouchEnded(const Touch& touch) override;

protected:
    enum class PieceState { Waiting = 1, Offered = 2, Placed = 3 };

    /// Whether the carried piece has met the silhouette, and how far the pulse that this starts has come.
    enum class Contact { None = 1, Met = 2, Swelling = 3, Fading = 4 };

    struct Slice {
        std::string picture;
        Vec2 slot;
        int slotZ = 0;
        bool wideTarget = false; ///< The whole slice takes the drop, not only its middle.
        float trayScale = 1;
    };

    static constexpr int FaintOpacity = 100; ///< Of a translucent silhouette between pulses.

    explicit SlicePuzzle(int carriedZ) : DragLayer(DropTest::AtRelease), liftZ(carriedZ) {}

    /// The picture after that one among `count`, from 1. Whatever else another activity has left gives the first.
    static int pictureAfter(int picture, int count) { return picture >= 1 && picture < count ? picture + 1 : 1; }

    void addSilhouette(const std::string& picture, Vec2 boardPoint, int atRest);
    void addProxy(const std::string& picture, float size);

    /// Adds the next piece and its slot. Both are hidden until the piece is offered and placed.
    void addSlice(const Slice& slice);
    void removeSlices();

    /// Shows a piece at a board point, where it grows from nothing to its tray scale.
    void offer(int piece, Vec2 spot, float seconds, float delay = 0);

    /// A clap and two bursts.
    Action applause();

    /// One step of the silhouette's pulse: it fades to that opacity, rests, and takes the next step.
    void pulse(Contact phase, int toOpacity, float seconds);
    void endContact();

    /// Takes the step of the pulse that follows from `contact`.
    virtual void Opacity_Animation_Call() {}

    /// A piece has been placed, and others have not.
    virtual void offerMore() {}
    virtual void Completed_Call() = 0;

    Ref<Sprite> HomeButton;
    Ref<Sprite> PuzzleBoard;
    Ref<Sprite> Silhouette;
    std::vector<DropTarget> SliceSlots; ///< Once shown, a slot is the placed piece.
    std::vector<Ref<Sprite>> SlicePieces;
    std::vector<PieceState> pieceStates;
    Contact contact = Contact::None;

private:
    std::span<const Ref<Sprite>> looseItems() const override { return SlicePieces; }
    bool canPick(int piece) const override;
    void onPick(int piece) override;
    void onCarry(int piece, Vec2 finger) override;
    bool fits(int piece) const override { return meets(*SliceSlots[piece], *proxy); }
    void onPlaced(int piece) override;
    void onMissed(int piece) override;

    void call_Next_Shape();
    void CallPartical(Vec2 point, const std::string& definition);
    void CallPartical_1(Vec2 boardPoint, const std::string& definition);

    int liftZ;
    int restOpacity = 255; ///< The silhouette's.
    DragProxy proxy;
    std::vector<float> trayScales;
};

} // namespace game
