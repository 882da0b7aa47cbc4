#pragma once
// Where each layer's bricks are anchored on the screen, relative to the
// layer's origin, sorted into square buckets: a paint asks for the bricks of
// an area without a pass over every brick of the drawing.
//
// The index holds anchors only, never box sizes, so that it does not depend
// on the style catalogue; a caller after the bricks whose box may touch an
// area widens the area by the largest box the catalogue can give (see
// LargestBoxReach).

#include "model/DrawingChange.h"
#include "model/Layer.h"

#include <QRectF>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

class BrickStyleList;

// How far a brick's drawn box, outline included, can reach from its anchor:
// at most Across pixels left or right and Upright pixels up or down, for any
// style of `styles` in any turn.
struct BoxReach {
    double Across = 0;
    double Upright = 0;
};
BoxReach LargestBoxReach(const BrickStyleList& styles);

class LayerBrickIndex {
public:
    // Indexes `bricks` afresh.
    void Rebuild(const std::vector<PlacedBrick>& bricks);
    // Follows one step of an edit; false when the step moved bricks behind
    // it to other positions in the list, which only a rebuild follows.
    bool Follow(BrickChange::Kind kind, std::size_t index, const PlacedBrick& before, const PlacedBrick& after);

    std::size_t Size() const { return Anchors.size(); }

    // Appends, in list order, the index of every brick whose anchor (relative
    // to the layer's origin) lies inside one of `areas`, edges included.
    void Collect(const std::vector<QRectF>& areas, std::vector<std::uint32_t>& out) const;

private:
    struct Anchor {
        double X = 0;
        double Y = 0;
    };
    static std::uint64_t BucketKey(std::int64_t bx, std::int64_t by);
    static std::int64_t BucketOf(double v);
    void Add(std::uint32_t index, Anchor at);
    void Remove(std::uint32_t index);

    std::vector<Anchor> Anchors;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> Buckets;
    // Every anchor lies within these, so an area holding them all needs no buckets.
    double MinX = 0, MinY = 0, MaxX = -1, MaxY = -1;
};

// One LayerBrickIndex per slot of a drawing, kept in step with it by its
// change signal and rebuilt where a change is too large to follow.
class BrickIndex {
public:
    // Takes one change of the drawing into account. Cheap: a rebuild, where
    // one is needed, waits for Prepare.
    void Follow(const DrawingChange& change);
    // Rebuilds every slot that a change left stale or whose brick count no
    // longer matches `layers`. A paint calls it before it asks the index.
    void Prepare(const Layer& layers);

    // False when a layer's brick count differs from what the index followed:
    // the drawing was changed without a word, and only a rebuild is sure.
    bool Follows(const Layer& layers) const;
    // Whether slot `slot` is indexed for a layer of `brickCount` bricks.
    bool Ready(int slot, std::size_t brickCount) const;
    const LayerBrickIndex& Slot(int slot) const { return Slots[std::size_t(slot)]; }

private:
    std::array<LayerBrickIndex, Layer::SlotCount> Slots;
    std::array<bool, Layer::SlotCount> Stale{};
    bool NeverBuilt = true;
};
