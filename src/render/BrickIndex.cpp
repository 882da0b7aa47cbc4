// The anchor buckets of each layer.

#include "render/BrickIndex.h"

#include "render/Projection.h"

#include "model/BrickStyleList.h"
#include "model/Planometric.h"

#include <algorithm>
#include <cmath>

namespace {

// Pixels on a side: a window of 1600 x 1000 spans some 400 buckets.
constexpr double BucketSize = 64.0;

QPointF LocalAnchor(const PlacedBrick& brick)
{
    // The same sums as BrickAnchor with an origin of (0, 0).
    return BrickAnchor(0.0, 0.0, brick.X, brick.Y);
}

} // namespace

BoxReach LargestBoxReach(const BrickStyleList& styles)
{
    double largest = 0;
    for (const BrickStyle& style : styles.Styles()) {
        for (std::int32_t mm : {style.Width, style.Length, style.Height})
            largest = std::max(largest, std::fabs(HalfExtent(mm)));
    }
    // Two half extents across, one more upright, and a pixel for truncation
    // and the outline on each side.
    const double across = ProjectionC * 2 * largest + 2;
    return {across, across + largest};
}

std::int64_t LayerBrickIndex::BucketOf(double v)
{
    const double b = std::floor(v / BucketSize);
    // Anchors come from 32-bit positions, so buckets stay far inside these.
    return std::int64_t(std::clamp(b, -1.0e15, 1.0e15));
}

std::uint64_t LayerBrickIndex::BucketKey(std::int64_t bx, std::int64_t by)
{
    return (std::uint64_t(bx) << 32) ^ (std::uint64_t(by) & 0xffffffffu);
}

void LayerBrickIndex::Add(std::uint32_t index, Anchor at)
{
    Buckets[BucketKey(BucketOf(at.X), BucketOf(at.Y))].push_back(index);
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

void LayerBrickIndex::Remove(std::uint32_t index)
{
    const Anchor at = Anchors[index];
    const auto bucket = Buckets.find(BucketKey(BucketOf(at.X), BucketOf(at.Y)));
    if (bucket == Buckets.end())
        return;
    auto& list = bucket->second;
    const auto found = std::find(list.begin(), list.end(), index);
    if (found != list.end()) {
        *found = list.back();
        list.pop_back();
    }
    if (list.empty())
        Buckets.erase(bucket);
}

void LayerBrickIndex::Rebuild(const std::vector<PlacedBrick>& bricks)
{
    Anchors.clear();
    Buckets.clear();
    MinX = MinY = 0;
    MaxX = MaxY = -1;
    Anchors.reserve(bricks.size());
    for (std::size_t i = 0; i < bricks.size(); ++i) {
        const QPointF local = LocalAnchor(bricks[i]);
        Anchors.push_back({local.x(), local.y()});
        Add(std::uint32_t(i), Anchors.back());
    }
}

bool LayerBrickIndex::Follow(BrickChange::Kind kind, std::size_t index, const PlacedBrick&,
                             const PlacedBrick& after)
{
    switch (kind) {
    case BrickChange::Kind::Set: {
        if (index >= Anchors.size())
            return false;
        Remove(std::uint32_t(index));
        const QPointF local = LocalAnchor(after);
        Anchors[index] = {local.x(), local.y()};
        Add(std::uint32_t(index), Anchors[index]);
        return true;
    }
    case BrickChange::Kind::Insert: {
        // Only the end of the list is followed: anywhere else every later
        // brick's index moves up by one.
        if (index != Anchors.size())
            return false;
        const QPointF local = LocalAnchor(after);
        Anchors.push_back({local.x(), local.y()});
        Add(std::uint32_t(index), Anchors.back());
        return true;
    }
    case BrickChange::Kind::Erase:
        if (Anchors.empty() || index != Anchors.size() - 1)
            return false;
        Remove(std::uint32_t(index));
        Anchors.pop_back();
        return true;
    }
    return false;
}

void LayerBrickIndex::Collect(const std::vector<QRectF>& areas, std::vector<std::uint32_t>& out) const
{
    const std::size_t first = out.size();
    bool whole = false;
    for (const QRectF& area : areas) {
        if (area.left() <= MinX && area.right() >= MaxX && area.top() <= MinY && area.bottom() >= MaxY) {
            whole = true;
            break;
        }
    }
    if (whole) {
        for (std::uint32_t i = 0; i < Anchors.size(); ++i)
            out.push_back(i);
        return;
    }
    auto inside = [&](std::uint32_t i) {
        const Anchor& a = Anchors[i];
        for (const QRectF& area : areas)
            if (a.X >= area.left() && a.X <= area.right() && a.Y >= area.top() && a.Y <= area.bottom())
                return true;
        return false;
    };
    for (const QRectF& area : areas) {
        if (area.isEmpty() && area.width() < 0)
            continue;
        const std::int64_t bx0 = BucketOf(std::max(area.left(), MinX));
        const std::int64_t bx1 = BucketOf(std::min(area.right(), MaxX));
        const std::int64_t by0 = BucketOf(std::max(area.top(), MinY));
        const std::int64_t by1 = BucketOf(std::min(area.bottom(), MaxY));
        if (bx1 < bx0 || by1 < by0)
            continue;
        const double cells = double(bx1 - bx0 + 1) * double(by1 - by0 + 1);
        if (cells > double(Buckets.size())) {
            // Fewer buckets hold bricks than the area spans: walk those.
            for (const auto& [key, list] : Buckets)
                for (std::uint32_t i : list)
                    if (inside(i))
                        out.push_back(i);
            continue;
        }
        for (std::int64_t by = by0; by <= by1; ++by)
            for (std::int64_t bx = bx0; bx <= bx1; ++bx) {
                const auto bucket = Buckets.find(BucketKey(bx, by));
                if (bucket == Buckets.end())
                    continue;
                for (std::uint32_t i : bucket->second)
                    if (inside(i))
                        out.push_back(i);
            }
    }
    // Painting order is list order; an anchor in two areas is one brick.
    std::sort(out.begin() + std::ptrdiff_t(first), out.end());
    out.erase(std::unique(out.begin() + std::ptrdiff_t(first), out.end()), out.end());
}

void BrickIndex::Follow(const DrawingChange& change)
{
    switch (change.What) {
    case DrawingChange::Scope::Bricks: {
        if (!Layer::IsSlotIndex(change.Slot))
            return;
        const std::size_t slot = std::size_t(change.Slot);
        if (Stale[slot])
            return;
        LayerBrickIndex& layer = Slots[slot];
        auto follow = [&](BrickChange::Kind kind, const BrickChange& step, bool undone) {
            const PlacedBrick& before = undone ? step.After : step.Before;
            const PlacedBrick& after = undone ? step.Before : step.After;
            return layer.Follow(kind, step.Index, before, after);
        };
        bool followed = true;
        if (!change.Undone) {
            for (const BrickChange& step : change.Changes)
                if (!(followed = follow(step.What, step, false)))
                    break;
        } else {
            // An undo took the steps back last to first, each the other way round.
            for (auto step = change.Changes.rbegin(); followed && step != change.Changes.rend(); ++step) {
                BrickChange::Kind kind = step->What;
                if (kind == BrickChange::Kind::Insert)
                    kind = BrickChange::Kind::Erase;
                else if (kind == BrickChange::Kind::Erase)
                    kind = BrickChange::Kind::Insert;
                followed = follow(kind, *step, true);
            }
        }
        if (!followed)
            Stale[slot] = true;
        return;
    }
    case DrawingChange::Scope::Layer:
        return; // a name or a level: anchors are relative to the layer's origin
    case DrawingChange::Scope::LayerTable:
        for (int s = std::max(0, change.Slot); s < Layer::SlotCount; ++s)
            Stale[std::size_t(s)] = true;
        return;
    case DrawingChange::Scope::Everything: Stale.fill(true); return;
    }
}

void BrickIndex::Prepare(const Layer& layers)
{
    if (NeverBuilt) {
        Stale.fill(true);
        NeverBuilt = false;
    }
    for (int s = 0; s < Layer::SlotCount; ++s) {
        const DrawingLayer* layer = layers.Slot(s);
        const std::size_t count = layer ? layer->Bricks.size() : 0;
        LayerBrickIndex& index = Slots[std::size_t(s)];
        if (!Stale[std::size_t(s)] && index.Size() == count)
            continue;
        static const std::vector<PlacedBrick> None;
        index.Rebuild(layer ? layer->Bricks : None);
        Stale[std::size_t(s)] = false;
    }
}

bool BrickIndex::Ready(int slot, std::size_t brickCount) const
{
    return Layer::IsSlotIndex(slot) && !NeverBuilt && !Stale[std::size_t(slot)] &&
           Slots[std::size_t(slot)].Size() == brickCount;
}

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
