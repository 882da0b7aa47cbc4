// The anchor buckets of each layer, level by level of reach.

#include "render/BrickIndex.h"

#include "render/FaceGeometry.h"
#include "render/Projection.h"
#include "render/StyleIndex.h"

#include "model/BrickStyleList.h"
#include "model/Planometric.h"

#include <algorithm>
#include <cmath>

namespace {

// Level 0 holds boxes reaching up to 32 pixels from their anchor, in buckets
// of 32; each level above doubles both. The last holds everything larger.
constexpr double FirstReach = 32.0;

// Level 0 gives 32 and level 3 gives 256. The same number is the reach limit and the bucket side,
// so widening an area by one bucket finds each box of the level that may touch it.
double ReachOfLevel(int level) { return std::ldexp(FirstReach, level); }

// Rounding down, not toward zero, keeps the buckets around zero equally wide: with size 32, -5
// falls in bucket -1 and 5 in bucket 0.
std::int64_t BucketOf(double v, double size)
{
    // Anchors come from 32-bit positions, so buckets stay far inside these.
    return std::int64_t(std::clamp(std::floor(v / size), -1.0e15, 1.0e15));
}

std::uint64_t BucketKey(std::int64_t bx, std::int64_t by)
{
    // The mask stops a negative by from filling the upper half with ones. Two buckets share a key
    // only if their numbers differ by multiples of 2^32.
    return (std::uint64_t(bx) << 32) ^ (std::uint64_t(by) & 0xffffffffu);
}

} // namespace

LayerBrickIndex::Filed LayerBrickIndex::FileOf(const PlacedBrick& brick, const StyleIndex& styles) const
{
    // The same sums as BrickAnchor with an origin of (0, 0).
    const QPointF local = BrickAnchor(0.0, 0.0, brick.X, brick.Y);
    // A brick whose style is not found keeps this small reach and is still filed, so that entry i
    // here stays brick i of the layer.
    double reach = 2;
    if (const BrickStyle* style = styles.Find(brick.StyleId)) {
        const BoxExtents box = BrickExtents(*style, brick.Rotation);
        // As BrickBoxBounds: across, then upright, plus the outline's pixels.
        reach = ProjectionC * (std::fabs(box.hx) + std::fabs(box.hy)) + std::fabs(box.hz) + 3;
    }
    // Takes the smallest level that covers the reach: 32 stays on level 0, 33 goes to level 1.
    int level = 0;
    while (level < LevelCount - 1 && reach > ReachOfLevel(level))
        ++level;
    return {local.x(), local.y(), level};
}

// Needs Bricks[index] to be filled in already, as the level and bucket are read from it.
void LayerBrickIndex::Add(std::uint32_t index)
{
    const Filed& at = Bricks[index];
    const double size = ReachOfLevel(at.Level);
    Levels[std::size_t(at.Level)].Buckets[BucketKey(BucketOf(at.X, size), BucketOf(at.Y, size))].push_back(index);
    // A maximum below the minimum means no brick has been counted yet, so the first one sets all
    // four bounds.
    if (MaxX < MinX) {
        MinX = MaxX = at.X;
        MinY = MaxY = at.Y;
        return;
    }
    MinX = std::min(MinX, at.X);
    MaxX = std::max(MaxX, at.X);
    MinY = std::min(MinY, at.Y);
    MaxY = std::max(MaxY, at.Y);
}

// Leaves the bounds as they are. They may then be wider than the remaining bricks, which can
// lengthen a search but loses no brick.
void LayerBrickIndex::Remove(std::uint32_t index)
{
    const Filed& at = Bricks[index];
    const double size = ReachOfLevel(at.Level);
    auto& buckets = Levels[std::size_t(at.Level)].Buckets;
    const auto bucket = buckets.find(BucketKey(BucketOf(at.X, size), BucketOf(at.Y, size)));
    if (bucket == buckets.end())
        return;
    auto& list = bucket->second;
    const auto found = std::find(list.begin(), list.end(), index);
    // Order inside a bucket is free because Collect sorts, so the last entry fills the gap and
    // nothing is shifted.
    if (found != list.end()) {
        *found = list.back();
        list.pop_back();
    }
    // Empty buckets must go, because CollectLevel compares the number of buckets with the span of
    // an area.
    if (list.empty())
        buckets.erase(bucket);
}

void LayerBrickIndex::Rebuild(const std::vector<PlacedBrick>& bricks, const StyleIndex& styles)
{
    Bricks.clear();
    for (Grid& grid : Levels)
        grid.Buckets.clear();
    // Starting from this inverted range also narrows bounds that removals had left too wide.
    MinX = MinY = 0;
    MaxX = MaxY = -1;
    Bricks.reserve(bricks.size());
    for (std::size_t i = 0; i < bricks.size(); ++i) {
        Bricks.push_back(FileOf(bricks[i], styles));
        Add(std::uint32_t(i));
    }
}

// False means the step cannot be followed, and nothing has been altered by it. An erase does not
// read `after`.
bool LayerBrickIndex::Follow(BrickChange::Kind kind, std::size_t index, const PlacedBrick& after,
                             const StyleIndex& styles)
{
    switch (kind) {
    case BrickChange::Kind::Set:
        if (index >= Bricks.size())
            return false;
        // Must come before the overwrite: Remove finds the bucket from the stored entry, and with
        // the new one it would leave the old reference behind.
        Remove(std::uint32_t(index));
        Bricks[index] = FileOf(after, styles);
        Add(std::uint32_t(index));
        return true;
    case BrickChange::Kind::Insert:
        // Only the end of the list is followed: anywhere else every later
        // brick's index moves up by one.
        if (index != Bricks.size())
            return false;
        Bricks.push_back(FileOf(after, styles));
        Add(std::uint32_t(index));
        return true;
    case BrickChange::Kind::Erase:
        // The empty test comes first because size() - 1 would wrap around at zero.
        if (Bricks.empty() || index != Bricks.size() - 1)
            return false;
        Remove(std::uint32_t(index));
        Bricks.pop_back();
        return true;
    }
    return false;
}

void LayerBrickIndex::CollectLevel(int level, const std::vector<QRectF>& areas, bool boxes,
                                   std::vector<std::uint32_t>& out) const
{
    const auto& buckets = Levels[std::size_t(level)].Buckets;
    if (buckets.empty())
        return;
    const double size = ReachOfLevel(level);
    // The top level's boxes may reach any distance: its bricks are all looked at.
    const bool unbounded = boxes && level == LevelCount - 1;
    // With `boxes`, an anchor outside an area may still belong to a box reaching into it, so the
    // area grows by the level's reach: on level 1, an area starting at 100 takes anchors from 36.
    // The result is a set of candidates, not proven overlaps.
    const double grow = boxes ? size : 0;
    // Buckets are coarser than areas, so each anchor is tested itself, edges included. On the
    // unbounded level one area passes every brick, and an empty list of areas passes none.
    auto inside = [&](std::uint32_t i) {
        const Filed& a = Bricks[i];
        for (const QRectF& area : areas)
            if (unbounded || (a.X >= area.left() - grow && a.X <= area.right() + grow && a.Y >= area.top() - grow &&
                              a.Y <= area.bottom() + grow))
                return true;
        return false;
    };
    auto walkAll = [&] {
        for (const auto& [key, list] : buckets)
            for (std::uint32_t i : list)
                if (inside(i))
                    out.push_back(i);
    };
    if (unbounded) {
        walkAll();
        return;
    }
    for (const QRectF& area : areas) {
        // An inverted area is skipped, but one of zero width still finds anchors on its line.
        if (area.width() < 0 || area.height() < 0)
            continue;
        // Cutting the area to the anchors' bounds keeps the bucket range small even for a huge
        // area. Past the bounds, the last bucket can come before the first, and the area is
        // skipped.
        const std::int64_t bx0 = BucketOf(std::max(area.left() - grow, MinX), size);
        const std::int64_t bx1 = BucketOf(std::min(area.right() + grow, MaxX), size);
        const std::int64_t by0 = BucketOf(std::max(area.top() - grow, MinY), size);
        const std::int64_t by1 = BucketOf(std::min(area.bottom() + grow, MaxY), size);
        if (bx1 < bx0 || by1 < by0)
            continue;
        // Counted in double, since the product could overflow 64 bits. A span of 10 by 10 with 40
        // filled buckets walks the 40.
        if (double(bx1 - bx0 + 1) * double(by1 - by0 + 1) > double(buckets.size())) {
            // Fewer buckets hold bricks than the area spans: walk those.
            walkAll();
            continue;
        }
        for (std::int64_t by = by0; by <= by1; ++by)
            for (std::int64_t bx = bx0; bx <= bx1; ++bx) {
                const auto bucket = buckets.find(BucketKey(bx, by));
                if (bucket == buckets.end())
                    continue;
                for (std::uint32_t i : bucket->second)
                    if (inside(i))
                        out.push_back(i);
            }
    }
}

// Appends to `out`: what it held before stays in place, and the new indices follow in ascending
// order, each once.
void LayerBrickIndex::Collect(const std::vector<QRectF>& areas, bool boxes, std::vector<std::uint32_t>& out) const
{
    const std::size_t first = out.size();
    // An area covering all anchors takes the whole list, already in order, without a bucket
    // lookup. Bounds left too wide only make this shortcut rarer.
    if (!boxes) {
        for (const QRectF& area : areas)
            if (area.left() <= MinX && area.right() >= MaxX && area.top() <= MinY && area.bottom() >= MaxY) {
                for (std::uint32_t i = 0; i < Bricks.size(); ++i)
                    out.push_back(i);
                return;
            }
    }
    for (int level = 0; level < LevelCount; ++level)
        CollectLevel(level, areas, boxes, out);
    // Painting order is list order; a brick found through two areas is one brick.
    std::sort(out.begin() + std::ptrdiff_t(first), out.end());
    out.erase(std::unique(out.begin() + std::ptrdiff_t(first), out.end()), out.end());
}

// Works from the change alone, without the drawing. What it cannot carry over is marked stale and
// left for Prepare to rebuild.
void BrickIndex::Follow(const DrawingChange& change, const BrickStyleList& styles)
{
    switch (change.What) {
    case DrawingChange::Scope::Bricks: {
        if (!Layer::IsSlotIndex(change.Slot))
            return;
        const std::size_t slot = std::size_t(change.Slot);
        // A stale slot will be rebuilt whole, and its entries may no longer match the indices in
        // the change.
        if (Stale[slot] || NeverBuilt)
            return;
        const StyleIndex found(styles);
        LayerBrickIndex& layer = Slots[slot];
        bool followed = true;
        if (!change.Undone) {
            for (auto step = change.Changes.begin(); followed && step != change.Changes.end(); ++step)
                followed = layer.Follow(step->What, step->Index, step->After, found);
        } else {
            // An undo took the steps back last to first, each the other way round.
            for (auto step = change.Changes.rbegin(); followed && step != change.Changes.rend(); ++step) {
                // Inserts at 5 and then 6 are undone as an erase of 6 and then of 5, each at the
                // end of the list, so both can be followed.
                BrickChange::Kind kind = step->What;
                if (kind == BrickChange::Kind::Insert)
                    kind = BrickChange::Kind::Erase;
                else if (kind == BrickChange::Kind::Erase)
                    kind = BrickChange::Kind::Insert;
                followed = layer.Follow(kind, step->Index, step->Before, found);
            }
        }
        // Earlier steps may already be applied, so a slot that stopped halfway must not be used
        // before a rebuild.
        if (!followed)
            Stale[slot] = true;
        return;
    }
    case DrawingChange::Scope::Layer:
        return; // a name or a level: anchors are relative to the layer's origin
    case DrawingChange::Scope::LayerTable:
        // Slots before the changed one keep their index; a negative slot marks them all.
        for (int s = std::max(0, change.Slot); s < Layer::SlotCount; ++s)
            Stale[std::size_t(s)] = true;
        return;
    case DrawingChange::Scope::Everything: Stale.fill(true); return;
    }
}

void BrickIndex::Prepare(const Layer& layers, const BrickStyleList& styles)
{
    if (NeverBuilt) {
        Stale.fill(true);
        NeverBuilt = false;
    }
    // Built at the first slot that needs it, so a call that finds everything current makes no
    // style lookup.
    std::optional<StyleIndex> found;
    for (int s = 0; s < Layer::SlotCount; ++s) {
        const DrawingLayer* layer = layers.Slot(s);
        const std::size_t count = layer ? layer->Bricks.size() : 0;
        LayerBrickIndex& index = Slots[std::size_t(s)];
        // The count catches a list that grew or shrank without a change being followed. A replaced
        // brick leaves the count equal, so it has to arrive through Follow.
        if (!Stale[std::size_t(s)] && index.Size() == count)
            continue;
        if (!found)
            found.emplace(styles);
        // Lets an empty slot be rebuilt to nothing, clearing the bricks of a layer that is gone,
        // without copying a list.
        static const std::vector<PlacedBrick> None;
        index.Rebuild(layer ? layer->Bricks : None, *found);
        Stale[std::size_t(s)] = false;
    }
}

// False when a slot held to be current has another brick count, so a change went by without
// reaching Follow. Stale slots do not count against it, as they are already known to need a
// rebuild.
bool BrickIndex::Follows(const Layer& layers) const
{
    if (NeverBuilt)
        return false;
    for (int s = 0; s < Layer::SlotCount; ++s) {
        const DrawingLayer* layer = layers.Slot(s);
        const std::size_t count = layer ? layer->Bricks.size() : 0;
        if (!Stale[std::size_t(s)] && Slots[std::size_t(s)].Size() != count)
            return false;
    }
    return true;
}

bool BrickIndex::Ready(int slot, std::size_t brickCount) const
{
    // The slot range is tested first because it guards the array reads. Searching a slot that is
    // not ready could return indices of other bricks or past the end of the list.
    return Layer::IsSlotIndex(slot) && !NeverBuilt && !Stale[std::size_t(slot)] &&
           Slots[std::size_t(slot)].Size() == brickCount;
}
