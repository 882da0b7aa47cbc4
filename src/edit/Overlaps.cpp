// Bricks through bricks, found on uniform grids of cubic cells.
//
// Every box bound is a whole number of eighths of a drawing unit, so the
// search works in eighths as 64-bit integers, exactly. Boxes are sorted into
// size classes: class 0 holds those no larger along any axis than a cell of
// the base size (the median of the boxes' largest sides), class k those no
// larger than a cell 2^k times that. A box then covers at most two cells a
// side on the grid of its own class or any larger one. Each pair is tried on
// the grid of the larger class of its two boxes, in the cells both cover, and
// counted only in the cell holding the least corner of their common part, so
// each is found once however many cells they share.

#include "edit/Overlaps.h"

#include "edit/BrickCount.h"
#include "model/BrickBox.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

// One drawing unit in eighths: the least overlap that counts.
constexpr std::int64_t Unit = 8;

struct Bounds {
    std::array<std::int64_t, 3> Lo; // X, Y, up
    std::array<std::int64_t, 3> Hi;
};

// Exact: every bound of a box is a whole number of eighths.
std::int64_t Eighths(double units) { return std::int64_t(units * 8.0); }

Bounds ToBounds(const BrickBox& box)
{
    return {{Eighths(box.MinX), Eighths(box.MinY), Eighths(box.MinUp)},
            {Eighths(box.MaxX), Eighths(box.MaxY), Eighths(box.MaxUp)}};
}

bool Overlap(const Bounds& a, const Bounds& b)
{
    for (std::size_t axis = 0; axis < 3; ++axis)
        if (std::min(a.Hi[axis], b.Hi[axis]) - std::max(a.Lo[axis], b.Lo[axis]) < Unit)
            return false;
    return true;
}

std::int64_t LargestSide(const Bounds& b)
{
    return std::max({b.Hi[0] - b.Lo[0], b.Hi[1] - b.Lo[1], b.Hi[2] - b.Lo[2]});
}

std::int64_t SmallestSide(const Bounds& b)
{
    return std::min({b.Hi[0] - b.Lo[0], b.Hi[1] - b.Lo[1], b.Hi[2] - b.Lo[2]});
}

// The boxes to search, each with the group it belongs to; the search can be
// told to try only pairs of two groups (the drawing against new work).
struct BoxSet {
    std::vector<Bounds> Boxes;
    std::vector<std::uint8_t> Group;

    void Add(const BrickStyle* style, const PlacedBrick& brick, std::int64_t base, std::uint8_t group)
    {
        Boxes.push_back(ToBounds(BrickBoxOf(style, brick, base)));
        Group.push_back(group);
    }
};

// Styles by id for a run of bricks, most of which repeat the id before them.
class RunningStyles {
public:
    explicit RunningStyles(const BrickStyleList& styles) : Lookup(styles) {}
    const BrickStyle* Find(std::int32_t id)
    {
        if (!Known || id != LastId) {
            Last = Lookup.Find(id);
            LastId = id;
            Known = true;
        }
        return Last;
    }

private:
    StyleLookup Lookup;
    const BrickStyle* Last = nullptr;
    std::int32_t LastId = 0;
    bool Known = false;
};

// The drawing's bricks in slot and list order, with the BrickRef of each.
void AddDrawing(const Layer& layers, RunningStyles& styles, BoxSet& set, std::vector<BrickRef>* refs)
{
    std::int64_t base = 0;
    for (int slot = 0; slot < Layer::SlotCount; ++slot) {
        const DrawingLayer* layer = layers.Slot(slot);
        if (!layer)
            break;
        // Layer 0's own level never counts: its base is the ground.
        if (slot > 0)
            base += layer->Level;
        for (std::size_t i = 0; i < layer->Bricks.size(); ++i) {
            const PlacedBrick& brick = layer->Bricks[i];
            set.Add(styles.Find(brick.StyleId), brick, base, 0);
            if (refs)
                refs->push_back({slot, int(i)});
        }
    }
}

std::uint64_t Mix(std::uint64_t x)
{
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    x ^= x >> 31;
    return x;
}

// Cells of one size, numbered from a common corner below every box.
struct Grid {
    std::array<std::int64_t, 3> Origin;
    std::int64_t Cell;

    std::int64_t CellOf(std::size_t axis, std::int64_t at) const { return (at - Origin[axis]) / Cell; }
    // Different cells can share a key; a pair tried twice for that is found
    // twice and the callers keep each pair once.
    static std::uint64_t Key(std::int64_t x, std::int64_t y, std::int64_t z)
    {
        return Mix(std::uint64_t(x) * 0x9e3779b97f4a7c15ull ^ Mix(std::uint64_t(y) + 0x632be59bd9b4e019ull) ^
                   Mix(std::uint64_t(z) * 0x85ebca6bull + 0x27d4eb2f165667c5ull));
    }
    // The cell holding the least corner of the common part of a and b.
    std::uint64_t CornerKey(const Bounds& a, const Bounds& b) const
    {
        return Key(CellOf(0, std::max(a.Lo[0], b.Lo[0])), CellOf(1, std::max(a.Lo[1], b.Lo[1])),
                   CellOf(2, std::max(a.Lo[2], b.Lo[2])));
    }
    // Calls visit(key) for every cell the box covers.
    template <class Visit>
    void ForEachCell(const Bounds& b, Visit&& visit) const
    {
        const std::int64_t x0 = CellOf(0, b.Lo[0]), x1 = CellOf(0, b.Hi[0]);
        const std::int64_t y0 = CellOf(1, b.Lo[1]), y1 = CellOf(1, b.Hi[1]);
        const std::int64_t z0 = CellOf(2, b.Lo[2]), z1 = CellOf(2, b.Hi[2]);
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t y = y0; y <= y1; ++y)
                for (std::int64_t z = z0; z <= z1; ++z)
                    visit(Key(x, y, z));
    }
};

// The cells of one class's boxes, grouped by key into buckets.
class CellTable {
public:
    CellTable(const Grid& grid, const std::vector<Bounds>& boxes, const std::vector<std::uint32_t>& members)
    {
        std::vector<std::pair<std::uint64_t, std::uint32_t>> cells;
        cells.reserve(members.size() * 3);
        for (std::uint32_t box : members)
            grid.ForEachCell(boxes[box], [&](std::uint64_t key) { cells.emplace_back(key, box); });
        const std::size_t size = std::bit_ceil(std::max<std::size_t>(cells.size(), 16));
        Shift = 64 - std::countr_zero(size);
        Start.assign(size + 1, 0);
        for (const auto& cell : cells)
            ++Start[Bucket(cell.first) + 1];
        for (std::size_t i = 1; i <= size; ++i)
            Start[i] += Start[i - 1];
        Keys.resize(cells.size());
        Members.resize(cells.size());
        std::vector<std::uint32_t> next(Start.begin(), Start.end() - 1);
        for (const auto& cell : cells) {
            const std::uint32_t at = next[Bucket(cell.first)]++;
            Keys[at] = cell.first;
            Members[at] = cell.second;
        }
    }

    std::size_t BucketCount() const { return Start.size() - 1; }
    std::size_t Bucket(std::uint64_t key) const { return std::size_t(key >> Shift); }

    std::vector<std::uint32_t> Start;
    std::vector<std::uint64_t> Keys;
    std::vector<std::uint32_t> Members;

private:
    int Shift = 0;
};

// Calls found(i, j), i < j, for every pair of overlapping boxes (with
// `crossOnly`, of different groups), at least once each.
template <class Found>
void ForEachOverlap(const BoxSet& set, bool crossOnly, Found&& found)
{
    const std::vector<Bounds>& boxes = set.Boxes;
    // A box thinner than a unit along any axis can overlap nothing by a unit.
    std::vector<std::uint32_t> solid;
    solid.reserve(boxes.size());
    for (std::uint32_t i = 0; i < boxes.size(); ++i)
        if (SmallestSide(boxes[i]) >= Unit)
            solid.push_back(i);
    if (solid.size() < 2)
        return;

    std::array<std::int64_t, 3> origin = boxes[solid.front()].Lo;
    std::vector<std::int64_t> sides;
    sides.reserve(solid.size());
    for (std::uint32_t i : solid) {
        for (std::size_t axis = 0; axis < 3; ++axis)
            origin[axis] = std::min(origin[axis], boxes[i].Lo[axis]);
        sides.push_back(LargestSide(boxes[i]));
    }
    std::nth_element(sides.begin(), sides.begin() + std::ptrdiff_t(sides.size() / 2), sides.end());
    const std::int64_t baseCell = std::max(sides[sides.size() / 2], Unit);

    // Size classes: the least k with baseCell * 2^k at least the largest side.
    std::vector<std::vector<std::uint32_t>> classes;
    for (std::uint32_t i : solid) {
        const std::int64_t side = LargestSide(boxes[i]);
        std::size_t k = 0;
        while ((baseCell << k) < side)
            ++k;
        if (classes.size() <= k)
            classes.resize(k + 1);
        classes[k].push_back(i);
    }

    auto tryPair = [&](std::uint32_t a, std::uint32_t b, std::uint64_t key, const Grid& grid) {
        if (a == b || (crossOnly && set.Group[a] == set.Group[b]))
            return;
        if (!Overlap(boxes[a], boxes[b]) || grid.CornerKey(boxes[a], boxes[b]) != key)
            return;
        if (a < b)
            found(a, b);
        else
            found(b, a);
    };

    for (std::size_t k = 0; k < classes.size(); ++k) {
        if (classes[k].empty())
            continue;
        const Grid grid{origin, baseCell << k};
        const CellTable table(grid, boxes, classes[k]);
        // Pairs within the class: the entries of one cell share a bucket.
        for (std::size_t bucket = 0; bucket < table.BucketCount(); ++bucket) {
            const std::uint32_t begin = table.Start[bucket];
            const std::uint32_t end = table.Start[bucket + 1];
            for (std::uint32_t i = begin; i + 1 < end; ++i)
                for (std::uint32_t j = i + 1; j < end; ++j)
                    if (table.Keys[i] == table.Keys[j])
                        tryPair(table.Members[i], table.Members[j], table.Keys[i], grid);
        }
        // Pairs with the smaller classes: each smaller box looks in its cells here.
        for (std::size_t smaller = 0; smaller < k; ++smaller)
            for (std::uint32_t box : classes[smaller])
                grid.ForEachCell(boxes[box], [&](std::uint64_t key) {
                    const std::size_t bucket = table.Bucket(key);
                    for (std::uint32_t i = table.Start[bucket]; i < table.Start[bucket + 1]; ++i)
                        if (table.Keys[i] == key)
                            tryPair(box, table.Members[i], key, grid);
                });
    }
}

// Layer k's base over the ground for the new work: the levels of the layers
// in use, then one level step for each layer still to be made.
std::int64_t BaseForWork(const Layer& layers, int slot, std::int32_t levelStep)
{
    const int inUse = layers.LayerCount();
    std::int64_t base = 0;
    for (int s = 1; s <= slot; ++s)
        base += s < inUse ? layers.Slot(s)->Level : levelStep;
    return base;
}

} // namespace

std::vector<OverlapPair> FindOverlaps(const Layer& layers, const BrickStyleList& styles)
{
    RunningStyles found(styles);
    BoxSet set;
    std::vector<BrickRef> refs;
    AddDrawing(layers, found, set, &refs);

    std::vector<std::uint64_t> pairs;
    ForEachOverlap(set, false, [&](std::uint32_t a, std::uint32_t b) {
        pairs.push_back(std::uint64_t(a) << 32 | b);
    });
    // Boxes were added in slot and list order, so their numbers sort as their refs do.
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    std::vector<OverlapPair> result;
    result.reserve(pairs.size());
    for (std::uint64_t pair : pairs)
        result.push_back({refs[std::size_t(pair >> 32)], refs[std::size_t(pair & 0xffffffffu)]});
    return result;
}

std::size_t CountNewOverlaps(const Layer& layers, const BrickStyleList& styles, int firstSlot,
                             const std::vector<std::vector<PlacedBrick>>& courses, std::int32_t levelStep)
{
    RunningStyles found(styles);
    BoxSet set;
    AddDrawing(layers, found, set, nullptr);
    const std::size_t old = set.Boxes.size();
    for (std::size_t c = 0; c < courses.size(); ++c) {
        const std::int64_t slot = std::int64_t(firstSlot) + std::int64_t(c);
        if (slot < 0 || slot >= Layer::SlotCount)
            continue;
        const std::int64_t base = BaseForWork(layers, int(slot), levelStep);
        for (const PlacedBrick& brick : courses[c])
            set.Add(found.Find(brick.StyleId), brick, base, 1);
    }
    std::vector<bool> overlapping(set.Boxes.size() - old, false);
    // A pair is always an old box and a new one, and new boxes come after.
    ForEachOverlap(set, true, [&](std::uint32_t, std::uint32_t b) { overlapping[b - old] = true; });
    return std::size_t(std::count(overlapping.begin(), overlapping.end(), true));
}

QString OverlapLine(const Layer& layers, const OverlapPair& pair)
{
    auto describe = [&layers](const BrickRef& ref) {
        const DrawingLayer* layer = layers.Slot(ref.Slot);
        QString text = QStringLiteral("%1 brick %2").arg(ref.Slot).arg(ref.Index);
        if (layer && ref.Index >= 0 && std::size_t(ref.Index) < layer->Bricks.size()) {
            const PlacedBrick& brick = layer->Bricks[std::size_t(ref.Index)];
            text += QStringLiteral(" at %1,%2").arg(brick.X).arg(brick.Y);
        }
        return text;
    };
    return QStringLiteral("Layer ") + describe(pair.First) + QStringLiteral(" overlaps layer ") +
           describe(pair.Second);
}

QString OverlapSummary(std::size_t pairs)
{
    if (pairs == 0)
        return QStringLiteral("No bricks overlap");
    if (pairs == 1)
        return QStringLiteral("1 pair of bricks overlaps");
    return QStringLiteral("%1 pairs of bricks overlap").arg(pairs);
}
