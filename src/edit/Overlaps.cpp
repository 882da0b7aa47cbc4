// Bricks through bricks, found sheet by sheet on grids of square cells.
//
// Every box bound is a whole number of eighths of a drawing unit, so the
// search works in eighths as 64-bit integers, exactly. The boxes of a layer
// share one base line, so a sheet (one layer's bricks, or one course of new
// work) is searched on the plan alone, and two sheets are searched together
// only where their heights meet. The boxes of each sheet are sorted into size
// classes: class 0 holds those whose plan fits a cell of the base size (the
// power of two at or above the median box's longer side), class k those that
// fit a cell 2^k times that; a box then covers at most two cells a side on
// the grid of its class or any larger one. A pair within one grid is tried in
// the cells both cover; any other pair by the box of the smaller class (else
// of the lower sheet) looking in the cells it covers on the other's grid.
// Either way a pair counts only in the cell holding the least corner of the
// region the two share, so it is found once however many cells they share.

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
    std::int64_t MinX, MaxX, MinY, MaxY, MinUp, MaxUp;
};

// Exact: every bound of a box is a whole number of eighths.
std::int64_t Eighths(double units) { return std::int64_t(units * 8.0); }

Bounds ToBounds(const BrickBox& box)
{
    return {Eighths(box.MinX), Eighths(box.MaxX),  Eighths(box.MinY),
            Eighths(box.MaxY), Eighths(box.MinUp), Eighths(box.MaxUp)};
}

bool MeetByAUnit(std::int64_t lo1, std::int64_t hi1, std::int64_t lo2, std::int64_t hi2)
{
    return std::min(hi1, hi2) - std::max(lo1, lo2) >= Unit;
}

bool Overlap(const Bounds& a, const Bounds& b)
{
    return MeetByAUnit(a.MinX, a.MaxX, b.MinX, b.MaxX) && MeetByAUnit(a.MinY, a.MaxY, b.MinY, b.MaxY) &&
           MeetByAUnit(a.MinUp, a.MaxUp, b.MinUp, b.MaxUp);
}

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

// Bricks on one base line: a layer of the drawing or a course of new work.
struct Sheet {
    std::uint32_t Begin = 0, End = 0; // its boxes
    std::uint8_t Kind = 0;            // 0 the drawing, 1 new work
};

struct BoxSet {
    std::vector<Bounds> Boxes;
    std::vector<Sheet> Sheets;

    void AddSheet(const std::vector<PlacedBrick>& bricks, std::int64_t base, std::uint8_t kind, RunningStyles& styles)
    {
        Sheet sheet{std::uint32_t(Boxes.size()), 0, kind};
        for (const PlacedBrick& brick : bricks)
            Boxes.push_back(ToBounds(BrickBoxOf(styles.Find(brick.StyleId), brick, base)));
        sheet.End = std::uint32_t(Boxes.size());
        Sheets.push_back(sheet);
    }
};

// The drawing's layers in use, from slot 0 up, one sheet each.
void AddDrawing(const Layer& layers, RunningStyles& styles, BoxSet& set)
{
    std::int64_t base = 0;
    for (int slot = 0; slot < Layer::SlotCount; ++slot) {
        const DrawingLayer* layer = layers.Slot(slot);
        if (!layer)
            break;
        // Layer 0's own level never counts: its base is the ground.
        if (slot > 0)
            base += layer->Level;
        set.AddSheet(layer->Bricks, base, 0, styles);
    }
}

std::int64_t PlanSide(const Bounds& b) { return std::max(b.MaxX - b.MinX, b.MaxY - b.MinY); }

// A box thinner than a unit along any axis can overlap nothing by a unit.
bool Solid(const Bounds& b)
{
    return b.MaxX - b.MinX >= Unit && b.MaxY - b.MinY >= Unit && b.MaxUp - b.MinUp >= Unit;
}

// The least power of two at least `side`, as its exponent.
int CeilLog2(std::int64_t side) { return side <= 1 ? 0 : 64 - std::countl_zero(std::uint64_t(side - 1)); }

// The boxes of one sheet and one size class on square cells of 2^Shift
// eighths, grouped by cell into buckets.
class Grid {
public:
    Grid(const std::vector<Bounds>& boxes, const std::vector<std::uint32_t>& members, int sheet, int sizeClass,
         int shift, std::int64_t originX, std::int64_t originY,
         std::vector<std::pair<std::uint64_t, std::uint32_t>>& scratch)
        : SheetIndex(sheet), SizeClass(sizeClass), Shift(shift), OriginX(originX), OriginY(originY)
    {
        MinUp = boxes[members.front()].MinUp;
        MaxUp = boxes[members.front()].MaxUp;
        scratch.clear();
        for (std::uint32_t box : members) {
            MinUp = std::min(MinUp, boxes[box].MinUp);
            MaxUp = std::max(MaxUp, boxes[box].MaxUp);
            ForEachCell(boxes[box], [&](std::uint64_t key) { scratch.emplace_back(key, box); });
        }
        const std::size_t size = std::bit_ceil(std::max<std::size_t>(scratch.size(), 8));
        BucketShift = 64 - std::countr_zero(size);
        Start.assign(size + 1, 0);
        for (const auto& cell : scratch)
            ++Start[Bucket(cell.first) + 1];
        for (std::size_t i = 1; i <= size; ++i)
            Start[i] += Start[i - 1];
        Keys.resize(scratch.size());
        Members.resize(scratch.size());
        for (const auto& cell : scratch) {
            const std::uint32_t at = --Start[Bucket(cell.first) + 1];
            Keys[at] = cell.first;
            Members[at] = cell.second;
        }
        // Each bucket's end came down to its beginning, one place along.
        Start.erase(Start.begin());
        Start.push_back(std::uint32_t(scratch.size()));
    }

    // The cell of a point, as one key: both numbers fit 32 bits, since a
    // bound lies within 2^35.2 eighths of the origin and a cell is 16 or more.
    std::uint64_t Key(std::int64_t x, std::int64_t y) const
    {
        return std::uint64_t((x - OriginX) >> Shift) << 32 | std::uint64_t((y - OriginY) >> Shift);
    }
    // The cell holding the least corner of the region a and b share.
    std::uint64_t CornerKey(const Bounds& a, const Bounds& b) const
    {
        return Key(std::max(a.MinX, b.MinX), std::max(a.MinY, b.MinY));
    }
    template <class Visit>
    void ForEachCell(const Bounds& b, Visit&& visit) const
    {
        const std::int64_t x0 = (b.MinX - OriginX) >> Shift, x1 = (b.MaxX - OriginX) >> Shift;
        const std::int64_t y0 = (b.MinY - OriginY) >> Shift, y1 = (b.MaxY - OriginY) >> Shift;
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t y = y0; y <= y1; ++y)
                visit(std::uint64_t(x) << 32 | std::uint64_t(y));
    }
    std::size_t Bucket(std::uint64_t key) const { return std::size_t((key * 0x9e3779b97f4a7c15ull) >> BucketShift); }
    std::size_t BucketCount() const { return Start.size() - 1; }

    int SheetIndex;
    int SizeClass;
    std::int64_t MinUp = 0, MaxUp = 0; // the heights its boxes span
    std::vector<std::uint32_t> Start;  // bucket b holds entries Start[b] .. Start[b + 1]
    std::vector<std::uint64_t> Keys;
    std::vector<std::uint32_t> Members;

private:
    int Shift;
    std::int64_t OriginX, OriginY;
    int BucketShift = 0;
};

// Calls found(i, j), i < j, once for every pair of overlapping boxes (with
// `crossOnly`, only for pairs of a box of the drawing and one of new work).
template <class Found>
void ForEachOverlap(const BoxSet& set, bool crossOnly, Found&& found)
{
    const std::vector<Bounds>& boxes = set.Boxes;
    // The base cell: the power of two at or above most boxes' plan.
    std::array<std::size_t, 65> bySize{};
    std::size_t solid = 0;
    std::int64_t originX = 0, originY = 0;
    for (const Bounds& b : boxes)
        if (Solid(b)) {
            originX = solid == 0 ? b.MinX : std::min(originX, b.MinX);
            originY = solid == 0 ? b.MinY : std::min(originY, b.MinY);
            ++bySize[std::size_t(CeilLog2(PlanSide(b)))];
            ++solid;
        }
    if (solid < 2)
        return;
    int baseShift = 0;
    for (std::size_t seen = 0; seen * 2 < solid; ++baseShift)
        seen += bySize[std::size_t(baseShift)];
    // Cells of two units at least, so that a cell's number fits 32 bits.
    baseShift = std::max(baseShift - 1, CeilLog2(2 * Unit));

    std::vector<std::uint8_t> sizeClass(boxes.size(), 0);
    std::vector<Grid> grids;
    std::vector<std::vector<std::size_t>> gridsOfSheet(set.Sheets.size());
    std::vector<std::pair<std::uint64_t, std::uint32_t>> scratch;
    std::vector<std::vector<std::uint32_t>> members;
    for (std::size_t s = 0; s < set.Sheets.size(); ++s) {
        const Sheet& sheet = set.Sheets[s];
        for (auto& list : members)
            list.clear();
        for (std::uint32_t i = sheet.Begin; i < sheet.End; ++i) {
            if (!Solid(boxes[i]))
                continue;
            const std::size_t k = std::size_t(std::max(CeilLog2(PlanSide(boxes[i])) - baseShift, 0));
            sizeClass[i] = std::uint8_t(k);
            if (members.size() <= k)
                members.resize(k + 1);
            members[k].push_back(i);
        }
        for (std::size_t k = 0; k < members.size(); ++k)
            if (!members[k].empty()) {
                gridsOfSheet[s].push_back(grids.size());
                grids.emplace_back(boxes, members[k], int(s), int(k), baseShift + int(k), originX, originY, scratch);
            }
    }

    auto tryPair = [&](std::uint32_t a, std::uint32_t b, std::uint64_t key, const Grid& grid) {
        if (!Overlap(boxes[a], boxes[b]) || grid.CornerKey(boxes[a], boxes[b]) != key)
            return;
        if (a < b)
            found(a, b);
        else
            found(b, a);
    };

    // Pairs within each grid: the entries of one cell share a bucket.
    if (!crossOnly)
        for (const Grid& grid : grids)
            for (std::size_t bucket = 0; bucket < grid.BucketCount(); ++bucket) {
                const std::uint32_t begin = grid.Start[bucket];
                const std::uint32_t end = grid.Start[bucket + 1];
                for (std::uint32_t i = begin; i + 1 < end; ++i)
                    for (std::uint32_t j = i + 1; j < end; ++j)
                        if (grid.Keys[i] == grid.Keys[j])
                            tryPair(grid.Members[i], grid.Members[j], grid.Keys[i], grid);
            }

    // Pairs across grids: only between sheets whose heights meet, and only
    // from the box of the smaller class, or of the lower sheet.
    for (std::size_t s = 0; s < set.Sheets.size(); ++s) {
        const Sheet& sheet = set.Sheets[s];
        if (gridsOfSheet[s].empty())
            continue;
        std::int64_t minUp = grids[gridsOfSheet[s].front()].MinUp, maxUp = grids[gridsOfSheet[s].front()].MaxUp;
        for (std::size_t g : gridsOfSheet[s]) {
            minUp = std::min(minUp, grids[g].MinUp);
            maxUp = std::max(maxUp, grids[g].MaxUp);
        }
        std::vector<std::size_t> others;
        for (std::size_t g = 0; g < grids.size(); ++g) {
            const Grid& grid = grids[g];
            const Sheet& other = set.Sheets[std::size_t(grid.SheetIndex)];
            const bool sameSheet = std::size_t(grid.SheetIndex) == s;
            if (crossOnly ? other.Kind == sheet.Kind : sameSheet && grid.SizeClass == 0)
                continue;
            if (sameSheet || MeetByAUnit(minUp, maxUp, grid.MinUp, grid.MaxUp))
                others.push_back(g);
        }
        if (others.empty())
            continue;
        for (std::uint32_t i = sheet.Begin; i < sheet.End; ++i) {
            if (!Solid(boxes[i]))
                continue;
            const Bounds& box = boxes[i];
            for (std::size_t g : others) {
                const Grid& grid = grids[g];
                const bool sameSheet = std::size_t(grid.SheetIndex) == s;
                const bool looks = grid.SizeClass > sizeClass[i] ||
                                   (grid.SizeClass == sizeClass[i] && !sameSheet &&
                                    (crossOnly ? sheet.Kind == 0 : std::size_t(grid.SheetIndex) > s));
                if (!looks || !MeetByAUnit(box.MinUp, box.MaxUp, grid.MinUp, grid.MaxUp))
                    continue;
                grid.ForEachCell(box, [&](std::uint64_t key) {
                    const std::size_t bucket = grid.Bucket(key);
                    for (std::uint32_t e = grid.Start[bucket]; e < grid.Start[bucket + 1]; ++e)
                        if (grid.Keys[e] == key)
                            tryPair(i, grid.Members[e], key, grid);
                });
            }
        }
    }
}

// Layer k's base over the ground for the new work: the levels of the layers
// in use, then the level each layer still to be made is made with.
std::int64_t BaseForWork(const Layer& layers, int slot, int firstSlot, const std::vector<std::int32_t>& levels)
{
    const int inUse = layers.LayerCount();
    std::int64_t base = 0;
    for (int s = 1; s <= slot; ++s) {
        const std::size_t course = std::size_t(std::max(0, s - firstSlot));
        base += s < inUse ? layers.Slot(s)->Level : course < levels.size() ? levels[course] : 0;
    }
    return base;
}

} // namespace

std::vector<OverlapPair> FindOverlaps(const Layer& layers, const BrickStyleList& styles)
{
    RunningStyles found(styles);
    BoxSet set;
    AddDrawing(layers, found, set);

    std::vector<std::uint64_t> pairs;
    ForEachOverlap(set, false, [&](std::uint32_t a, std::uint32_t b) {
        pairs.push_back(std::uint64_t(a) << 32 | b);
    });
    // Boxes were added in slot and list order, so their numbers sort as the bricks do.
    std::sort(pairs.begin(), pairs.end());
    auto refOf = [&set](std::uint32_t box) {
        const auto sheet = std::upper_bound(set.Sheets.begin(), set.Sheets.end(), box,
                                            [](std::uint32_t b, const Sheet& s) { return b < s.End; });
        return BrickRef{int(sheet - set.Sheets.begin()), int(box - sheet->Begin)};
    };
    std::vector<OverlapPair> result;
    result.reserve(pairs.size());
    for (std::uint64_t pair : pairs)
        result.push_back({refOf(std::uint32_t(pair >> 32)), refOf(std::uint32_t(pair))});
    return result;
}

std::size_t CountNewOverlaps(const Layer& layers, const BrickStyleList& styles, int firstSlot,
                             const std::vector<std::vector<PlacedBrick>>& courses, std::int32_t levelStep)
{
    return CountNewOverlaps(layers, styles, firstSlot, courses, std::vector<std::int32_t>(courses.size(), levelStep));
}

std::size_t CountNewOverlaps(const Layer& layers, const BrickStyleList& styles, int firstSlot,
                             const std::vector<std::vector<PlacedBrick>>& courses,
                             const std::vector<std::int32_t>& levels)
{
    RunningStyles found(styles);
    BoxSet set;
    AddDrawing(layers, found, set);
    const std::size_t old = set.Boxes.size();
    for (std::size_t c = 0; c < courses.size(); ++c) {
        const std::int64_t slot = std::int64_t(firstSlot) + std::int64_t(c);
        if (slot < 0 || slot >= Layer::SlotCount)
            continue;
        set.AddSheet(courses[c], BaseForWork(layers, int(slot), firstSlot, levels), 1, found);
    }
    std::vector<bool> overlapping(set.Boxes.size() - old, false);
    // A pair is always a box of the drawing and a new one, and new boxes come after.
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
