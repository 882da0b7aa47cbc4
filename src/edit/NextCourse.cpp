/*
 * Copies the active layer's bricks to the layer above as the next course, shifted along the wall
 * if asked. LayNextCourse takes the level step and the shift from the first brick and the
 * direction from CourseAxis, moves a copy of the bricks and pushes it as one edit. Refusals return
 * before the document or the settings are touched.
 */
#include "edit/NextCourse.h"

#include "edit/Bonds.h"
#include "edit/BrickSteps.h"
#include "model/DrawingState.h"
#include "model/edits/LayCourses.h"

#include <algorithm>
#include <limits>

WallAxis CourseAxis(const BrickStyleList& styles, const std::vector<PlacedBrick>& bricks,
                    std::int32_t mortarWidthMm)
{
    if (bricks.empty())
        return WallAxis::X;
    const auto [minX, maxX] = std::minmax_element(bricks.begin(), bricks.end(),
                                                  [](const auto& a, const auto& b) { return a.X < b.X; });
    const auto [minY, maxY] = std::minmax_element(bricks.begin(), bricks.end(),
                                                  [](const auto& a, const auto& b) { return a.Y < b.Y; });
    // Widened before subtracting, since positions near opposite ends of the int32 range would
    // overflow.
    const std::int64_t spanX = std::int64_t(maxX->X) - minX->X;
    const std::int64_t spanY = std::int64_t(maxY->Y) - minY->Y;
    if (spanX != spanY)
        return spanY > spanX ? WallAxis::Y : WallAxis::X;
    // A single brick has both spans 0, so its own steps decide: 103 mm along X and 215 mm along Y
    // with 10 mm mortar give 30 and 58, hence Y.
    const PlacedBrick& first = bricks.front();
    const std::int64_t alongX = StepAlongX(styles, first.StyleId, first.Rotation, mortarWidthMm);
    const std::int64_t alongY = StepAlongY(styles, first.StyleId, first.Rotation, mortarWidthMm);
    return alongY > alongX ? WallAxis::Y : WallAxis::X;
}

std::int32_t CourseShiftDistance(const BrickStyleList& styles, const PlacedBrick& first, CourseShift shift,
                                 std::int32_t mortarWidthMm)
{
    if (shift == CourseShift::None)
        return 0;
    const std::int64_t longer = std::max(StepAlongX(styles, first.StyleId, first.Rotation, mortarWidthMm),
                                         StepAlongY(styles, first.StyleId, first.Rotation, mortarWidthMm));
    // Truncated: a step of 58 shifts by 29 for a half and 14 for a quarter.
    return std::int32_t(longer / (shift == CourseShift::Half ? 2 : 4));
}

QString LayNextCourse(DrawingState& view, SharedSettings& settings)
{
    const int active = settings.ActiveLayer();
    // The index is checked first, so Slot is not asked for one outside the table.
    const DrawingLayer* layer = Layer::IsSlotIndex(active) ? view.Layers().Slot(active) : nullptr;
    if (!layer || layer->Bricks.empty())
        return QStringLiteral("The active layer has no bricks to lay the next course on");
    const int above = active + 1;
    if (above >= Layer::SlotCount)
        return QStringLiteral("The active layer is the last, %1: there is no layer above it").arg(active);

    const BrickStyleList& styles = view.TheBrickTypes;
    const PlacedBrick& first = layer->Bricks.front();
    const std::int64_t level = LevelStep(styles, first.StyleId, first.Rotation, settings.MortarWidth);
    const std::int32_t shift = CourseShiftDistance(styles, first, settings.NextCourseShift, settings.MortarWidth);
    const bool alongY = CourseAxis(styles, layer->Bricks, settings.MortarWidth) == WallAxis::Y;

    // Moved as a copy, so a brick that fails the range check midway leaves the layer unchanged.
    std::vector<PlacedBrick> course = layer->Bricks;
    for (PlacedBrick& brick : course) {
        std::int32_t& along = alongY ? brick.Y : brick.X;
        if (std::int64_t(along) + shift > std::numeric_limits<std::int32_t>::max())
            return QStringLiteral("The course would lie past the edge of the drawing");
        along += shift;
        brick.Selected = 0;
    }
    view.Document.Push(std::make_unique<LayCourses>(view.Document, QStringLiteral("Next Course"), above,
                                                    std::vector<std::vector<PlacedBrick>>{std::move(course)},
                                                    std::int32_t(level)));
    // The next call then builds on the course just laid, one layer higher each time.
    settings.SetActiveLayer(above);
    return {};
}
