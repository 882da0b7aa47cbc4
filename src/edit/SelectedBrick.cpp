#include "edit/SelectedBrick.h"

#include "edit/ActiveLayer.h"
#include "platform/Prompts.h"

namespace {

// A step that would leave the number range keeps the brick where it is.
std::int32_t Offset(std::int32_t value, std::int64_t by)
{
    const std::int64_t moved = std::int64_t(value) + by;
    return (moved < INT32_MIN || moved > INT32_MAX) ? value : std::int32_t(moved);
}

} // namespace

Refresh TurnSelectedBrick(DrawingState& view, const SharedSettings& settings, Prompts& prompts,
                          Turn turn)
{
    DrawingLayer* layer = LookUpActiveLayer(view, settings);
    if (settings.InputLock || !layer || layer->Bricks.empty())
        return Refresh::None;
    PlacedBrick* brick = layer->SelectedBrick();
    if (!brick) {
        prompts.Show(QStringLiteral("No brick is selected !"));
        return Refresh::None;
    }
    brick->Rotation = ApplyTurn(turn, brick->Rotation);
    return Refresh::RequestRedraw;
}

Refresh InsertBeside(DrawingState& view, const SharedSettings& settings, Side side)
{
    DrawingLayer* layer = LookUpActiveLayer(view, settings);
    if (settings.InputLock || !layer || layer->Bricks.empty())
        return Refresh::None;
    PlacedBrick* selected = layer->SelectedBrick();
    if (!selected)
        return Refresh::None;

    const int code = view.SampleRotation();
    const bool alongY = side == Side::Behind || side == Side::Front;
    const std::int32_t extent = alongY
        ? GetYDimension(view.TheBrickTypes, selected->StyleId, selected->Rotation)
        : GetXDimension(view.TheBrickTypes, selected->StyleId, selected->Rotation);
    const std::int64_t step = extent / 4 + settings.MortarWidth / 2;

    auto& bricks = layer->Bricks;
    const auto at = selected - bricks.data();
    PlacedBrick& s = bricks[size_t(at)];
    if (side == Side::Behind || side == Side::Left) {
        // The old brick follows as a copy; the selected record becomes the new brick.
        PlacedBrick copy = s;
        copy.Selected = 0;
        if (side == Side::Behind)
            s.Y = Offset(s.Y, -step);
        else
            s.X = Offset(s.X, -step);
        s.StyleId = settings.CurrentStyle;
        s.Rotation = code;
        bricks.insert(bricks.begin() + at + 1, copy);
    } else {
        PlacedBrick added{.X = s.X, .Y = s.Y, .StyleId = settings.CurrentStyle, .Rotation = code,
                          .Selected = 1};
        if (side == Side::Right)
            added.X = Offset(s.X, step);
        else
            added.Y = Offset(s.Y, step);
        s.Selected = 0;
        bricks.insert(bricks.begin() + at + 1, added);
    }
    return Refresh::RequestRedraw;
}

Refresh RestyleSelectedBrick(DrawingState& view, SharedSettings& settings, Prompts& prompts,
                             const BrickChooser& chooseBrick)
{
    DrawingLayer* layer = LookUpActiveLayer(view, settings);
    PlacedBrick* brick = layer ? layer->SelectedBrick() : nullptr;
    if (!brick) {
        prompts.Show(QStringLiteral("Please select a brick first"));
        return Refresh::None;
    }
    const auto index = brick - layer->Bricks.data();
    const int slot = settings.ActiveLayer;
    if (chooseBrick)
        chooseBrick(*brick);
    // The chooser is modal, but look the brick up again rather than trust a pointer across it.
    DrawingLayer* after = view.Layers.Slot(slot);
    if (after && index < std::ptrdiff_t(after->Bricks.size()))
        after->Bricks[size_t(index)].StyleId = settings.CurrentStyle;
    return Refresh::RequestRedraw;
}

Refresh SyncStyleToSelectedBrick(DrawingState& view, SharedSettings& settings)
{
    DrawingLayer* layer = LookUpActiveLayer(view, settings);
    PlacedBrick* brick = layer ? layer->SelectedBrick() : nullptr;
    if (!brick)
        return Refresh::None;
    settings.CurrentStyle = brick->StyleId;
    view.SetSampleFaces(FacesFromRotation(brick->Rotation));
    return Refresh::RequestRedraw;
}
