#pragma once
// Where each layer's bricks are anchored on the screen, relative to the
// layer's origin, sorted into square buckets: a paint asks for the bricks of
// an area without a pass over every brick of the drawing.
//
// Bricks are filed by how far their box reaches from the anchor, each reach
// in buckets of its own size (a loose grid per level), so that one long
// lintel does not widen the search for every brick round it.

#include "model/DrawingChange.h"
#include "model/Layer.h"

#include <QRectF>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

class BrickStyleList;
class StyleIndex;

class LayerBrickIndex {
public:
    // Indexes `bricks` afresh, their boxes sized from `styles`.
    void Rebuild(const std::vector<PlacedBrick>& bricks, const StyleIndex& styles);
    // Follows one step of an edit; false when the step moved bricks behind
    // it to other positions in the list, which only a rebuild follows.
    bool Follow(BrickChange::Kind kind, std::size_t index, const PlacedBrick& after, const StyleIndex& styles);

    std::size_t Size() const { return Bricks.size(); }

    // Appends, in list order, the index of every brick whose anchor (relative
    // to the layer's origin) lies inside one of `areas`, edges included; or,
    // with `boxes`, whose box may reach into one of them.
    void Collect(const std::vector<QRectF>& areas, bool boxes, std::vector<std::uint32_t>& out) const;

private:
    struct Filed {
        double X = 0;
        double Y = 0;
        int Level = 0;
    };
    struct Grid {
        std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> Buckets;
    };
    static constexpr int LevelCount = 12;

    void Add(std::uint32_t index);
    void Remove(std::uint32_t index);
    Filed FileOf(const PlacedBrick& brick, const StyleIndex& styles) const;
    void CollectLevel(int level, const std::vector<QRectF>& areas, bool boxes, std::vector<std::uint32_t>& out) const;

    std::vector<Filed> Bricks;
    std::array<Grid, LevelCount> Levels;
    // Every anchor lies within these, so an area holding them all needs no buckets.
    double MinX = 0, MinY = 0, MaxX = -1, MaxY = -1;
};

// One LayerBrickIndex per slot of a drawing, kept in step with it by its
// change signal and rebuilt where a change is too large to follow.
class BrickIndex {
public:
    // Takes one change of the drawing into account, the boxes sized from
    // `styles`. Cheap: a rebuild, where one is needed, waits for Prepare.
    void Follow(const DrawingChange& change, const BrickStyleList& styles);
    // Rebuilds every slot that a change left stale or whose brick count no
    // longer matches `layers`. A paint calls it before it asks the index.
    void Prepare(const Layer& layers, const BrickStyleList& styles);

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
