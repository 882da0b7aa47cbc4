/*
 * Copies the active layer's bricks to the layer above, moved along the wall to keep the bond, and
 * makes that layer active. LayNextCourse takes the level from the summed levels below, the wall's
 * direction from the spread of the bricks, and the shift from how the first bricks of neighbouring
 * layers lie. The bond's progress is stored nowhere but in the drawing, so the first brick in each
 * layer's list stands for its whole course and list order matters. Refusals come before the edit
 * is pushed.
 */
#include "edit/NextCourse.h"

#include "edit/Bonds.h"
#include "edit/Overlaps.h"
#include "model/DrawingState.h"
#include "model/Orientation.h"
#include "model/edits/LayCourses.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The brick's extents in millimetres along X, along Y and upright.
struct Extents {
    double X, Y, Up;
};

Extents ExtentsOf(const BrickStyleList& styles, const PlacedBrick& brick)
{
    const BrickStyle* style = styles.Find(brick.StyleId);
    // A style the catalogue lacks is 215 mm every way, as the insert keys take it.
    if (!style)
        return {215, 215, 215};
    const AxisDimensions axes = DimensionsOfFaces(FacesFromRotation(brick.Rotation));
    auto mm = [&](StyleDimension d) { return double(PickDimension(d, style->Height, style->Width, style->Length)); };
    return {mm(axes.AlongX), mm(axes.AlongY), mm(axes.Up)};
}

// One brick and its joint: 215 mm with 10 mm of mortar gives 225 mm, whichever way the brick lies
// in plan.
double PitchAlong(const BrickStyleList& styles, const PlacedBrick& first, std::int32_t mortarWidthMm)
{
    const Extents e = ExtentsOf(styles, first);
    return std::max(e.X, e.Y) + mortarWidthMm;
}

// The height of the base of `slot` above the ground, in units.
std::int64_t BaseOf(const Layer& layers, int slot)
{
    // Starts from slot 1 because the lowest layer stands on the ground whatever its own level
    // says.
    std::int64_t base = 0;
    for (int k = 1; k <= slot; ++k)
        if (const DrawingLayer* layer = layers.Slot(k))
            base += layer->Level;
    return base;
}

// How the first brick of `upper` lies from that of `lower` along the wall,
// when both layers hold bricks and their first bricks stand on one line.
std::optional<std::int64_t> StepBetween(const Layer& layers, int upper, int lower, bool alongY)
{
    if (lower < 0)
        return std::nullopt;
    const DrawingLayer* a = layers.Slot(upper);
    const DrawingLayer* b = layers.Slot(lower);
    if (!a || !b || a->Bricks.empty() || b->Bricks.empty())
        return std::nullopt;
    const PlacedBrick& top = a->Bricks.front();
    const PlacedBrick& under = b->Bricks.front();
    // The first bricks must agree exactly across the wall; one unit off and there is no step to
    // read.
    if ((alongY ? top.X : top.Y) != (alongY ? under.X : under.Y))
        return std::nullopt;
    return std::int64_t(alongY ? top.Y : top.X) - (alongY ? under.Y : under.X);
}

// The shift of the course above the active one, in units.
std::int64_t NextShift(const Layer& layers, int active, bool alongY, CourseShift shift, double pitch)
{
    if (shift == CourseShift::None)
        return 0;
    if (shift == CourseShift::Half) {
        // A missing step equals no number, so a course with nothing comparable below it goes
        // forward. For a pitch of 225 mm half is 28 units of 4 mm.
        const std::int64_t half = MmToUnits(pitch / 2);
        // The course that went forward is followed by one that goes back.
        return StepBetween(layers, active, active - 1, alongY) == half ? -half : half;
    }
    // Each place is rounded from the start of the rake, so that rounding does not build up: a 225
    // mm pitch gives 0, 14, 28 and 42 units.
    auto at = [&](int k) { return MmToUnits(k * pitch / 4); };
    // The active course's place in the rake of four: the most courses below
    // it that stepped forward a quarter each, in order.
    int place = 0;
    // The longest run is tried first, since a shorter one could match part of it. A place of 2
    // needs the active course 14 units past the one below, and that one 14 past its own.
    for (int k = 3; k >= 1 && place == 0; --k) {
        bool rake = true;
        for (int t = 0; t < k && rake; ++t)
            rake = StepBetween(layers, active - t, active - t - 1, alongY) == at(k - t) - at(k - t - 1);
        if (rake)
            place = k;
    }
    // With the same pitch, place 1 steps forward 28 - 14 = 14 units, and place 3 goes back the
    // whole 42 to start the rake again.
    return place < 3 ? at(place + 1) - at(place) : -at(3);
}

} // namespace

std::int64_t NextCourseLevel(const Layer& layers, const BrickStyleList& styles, int slot, const PlacedBrick& first,
                             std::int32_t mortarWidthMm)
{
    const double courseHeight = ExtentsOf(styles, first).Up + mortarWidthMm;
    const std::int64_t base = BaseOf(layers, slot);
    const double courses = std::round(4.0 * double(base) / courseHeight);
    std::int64_t level = MmToUnits(courseHeight);
    // A unit is 4 mm, so 2 mm is the most that rounding can have moved the base. With 75 mm
    // courses a base of 38 units is 152 mm, within reach of two courses; the third should end at
    // 225 mm, 56 units, so the level is 18.
    if (courses >= 0 && std::abs(4.0 * double(base) - courses * courseHeight) <= 2.0)
        level = MmToUnits((courses + 1) * courseHeight) - base;
    return level;
}

WallAxis CourseAxis(const BrickStyleList& styles, const std::vector<PlacedBrick>& bricks,
                    std::int32_t mortarWidthMm)
{
    if (bricks.empty())
        return WallAxis::X;
    const auto [minX, maxX] = std::minmax_element(bricks.begin(), bricks.end(),
                                                  [](const auto& a, const auto& b) { return a.X < b.X; });
    const auto [minY, maxY] = std::minmax_element(bricks.begin(), bricks.end(),
                                                  [](const auto& a, const auto& b) { return a.Y < b.Y; });
    // Only positions count, not the bricks' own extents, and the spans are 64-bit because two
    // 32-bit positions can lie further apart than 32 bits hold.
    const std::int64_t spanX = std::int64_t(maxX->X) - minX->X;
    const std::int64_t spanY = std::int64_t(maxY->Y) - minY->Y;
    if (spanX != spanY)
        return spanY > spanX ? WallAxis::Y : WallAxis::X;
    (void)mortarWidthMm;
    const Extents e = ExtentsOf(styles, bricks.front());
    return e.Y > e.X ? WallAxis::Y : WallAxis::X;
}

std::int32_t CourseShiftDistance(const BrickStyleList& styles, const PlacedBrick& first, CourseShift shift,
                                 std::int32_t mortarWidthMm)
{
    if (shift == CourseShift::None)
        return 0;
    const double pitch = PitchAlong(styles, first, mortarWidthMm);
    // Rounded by itself, so it can differ by a unit from a later step of the rake: a 235 mm pitch
    // gives a quarter of 15 units, but the second step is 29 - 15 = 14.
    return std::int32_t(MmToUnits(pitch / (shift == CourseShift::Half ? 2 : 4)));
}

QString LayNextCourse(DrawingState& view, SharedSettings& settings, std::size_t* overlaps)
{
    const int active = settings.ActiveLayer();
    const DrawingLayer* layer = Layer::IsSlotIndex(active) ? view.Layers().Slot(active) : nullptr;
    if (!layer || layer->Bricks.empty())
        return QStringLiteral("The active layer has no bricks to lay the next course on");
    const int above = active + 1;
    if (above >= Layer::SlotCount)
        return QStringLiteral("The active layer is the last, %1: there is no layer above it").arg(active);

    const BrickStyleList& styles = view.TheBrickTypes;
    const PlacedBrick& first = layer->Bricks.front();
    const std::int64_t level = NextCourseLevel(view.Layers(), styles, active, first, settings.MortarWidth());

    const bool alongY = CourseAxis(styles, layer->Bricks, settings.MortarWidth()) == WallAxis::Y;
    const std::int64_t shift = NextShift(view.Layers(), active, alongY, settings.NextCourseShift(),
                                         PitchAlong(styles, first, settings.MortarWidth()));
    std::vector<PlacedBrick> course = layer->Bricks;
    for (PlacedBrick& brick : course) {
        std::int32_t& along = alongY ? brick.Y : brick.X;
        // Added in 64 bits so that the range check sees the true sum. The loop works on a copy, so
        // giving up halfway leaves the active layer as it was.
        const std::int64_t moved = std::int64_t(along) + shift;
        if (moved > std::numeric_limits<std::int32_t>::max() || moved < std::numeric_limits<std::int32_t>::min())
            return QStringLiteral("The course would lie past the edge of the drawing");
        along = std::int32_t(moved);
        brick.Selected = 0;
    }
    std::vector<std::vector<PlacedBrick>> laid{std::move(course)};
    // Used only when the layer above has to be made; one that exists keeps its own level.
    const std::vector<std::int32_t> levels{std::int32_t(level)};
    // Counted before the push, which moves `laid` away and would put these same bricks among those
    // already there.
    if (overlaps)
        *overlaps = CountNewOverlaps(view.Layers(), styles, above, laid, levels);
    view.Document.Push(std::make_unique<LayCourses>(view.Document, QStringLiteral("Next Course"), above,
                                                    std::move(laid), levels));
    // With the new layer active, calling again climbs another course.
    settings.SetActiveLayer(above);
    return {};
}
