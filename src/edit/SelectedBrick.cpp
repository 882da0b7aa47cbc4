/*
 * Turns, restyles or adds a neighbour to the selected brick of the active layer, and can take the
 * current style and sample faces from it. The layer is only read here: each edit finds the
 * selected brick, turns its pointer into an index in the layer's list, and hands PushBrickEdit a
 * named set of steps to carry out. The shared settings supply the active layer, the mortar width
 * and the current style, which links the functions: syncing sets it, inserting and restyling use
 * it.
 */
#include "edit/SelectedBrick.h"

#include "edit/ActiveLayer.h"
#include "edit/BrickEdit.h"
#include "edit/BrickSteps.h"
#include "platform/Prompts.h"

namespace {

// A step that would leave the number range keeps the brick where it is.
std::int32_t Offset(std::int32_t value, std::int64_t by)
{
    // Added in 64 bits so the sum can be compared with the 32-bit limits before it is narrowed:
    // 2,147,483,000 moved by 1,000 stays at 2,147,483,000.
    const std::int64_t moved = std::int64_t(value) + by;
    return (moved < INT32_MIN || moved > INT32_MAX) ? value : std::int32_t(moved);
}

} // namespace

void TurnSelectedBrick(DrawingState& view, const SharedSettings& settings, Prompts& prompts,
                       Turn turn)
{
    const DrawingLayer* layer = LookUpActiveLayer(view, settings);
    // A locked input or an empty layer ends this silently; the prompt is kept for a layer that has
    // bricks but none selected.
    if (settings.InputLock() || !layer || layer->Bricks.empty())
        return;
    const PlacedBrick* brick = layer->SelectedBrick();
    if (!brick) {
        prompts.Show(QStringLiteral("No brick is selected !"));
        return;
    }
    PlacedBrick turned = *brick;
    turned.Rotation = ApplyTurn(turn, brick->Rotation);
    PushBrickEdit(view, QStringLiteral("Turn Brick"), settings.ActiveLayer(),
                  {SetStep(layer->Bricks, std::size_t(brick - layer->Bricks.data()), turned)});
}

void InsertBeside(DrawingState& view, const SharedSettings& settings, Side side)
{
    const DrawingLayer* layer = LookUpActiveLayer(view, settings);
    if (settings.InputLock() || !layer || layer->Bricks.empty())
        return;
    const PlacedBrick* selected = layer->SelectedBrick();
    if (!selected)
        return;

    // The new brick takes its rotation from the view's sample, while the step is measured from the
    // selected brick's style and rotation, whichever side is asked for.
    const int code = view.SampleRotation();
    const bool alongY = side == Side::Behind || side == Side::Front;
    const std::int64_t step = alongY
        ? StepAlongY(view.TheBrickTypes, selected->StyleId, selected->Rotation, settings.MortarWidth())
        : StepAlongX(view.TheBrickTypes, selected->StyleId, selected->Rotation, settings.MortarWidth());

    const auto& bricks = layer->Bricks;
    const std::size_t at = std::size_t(selected - bricks.data());
    const PlacedBrick& old = bricks[at];
    std::vector<BrickChange> steps;
    // The new brick stands before the old one in the list for Behind and Left, and after it for
    // Right and Front. With the selected brick at index 4, Left puts the new one at 4 and the old
    // at 5; Right leaves the old at 4 and puts the new at 5. Either way the selection passes to
    // the new brick.
    if (side == Side::Behind || side == Side::Left) {
        // The old brick follows as a copy; the selected record becomes the new brick.
        PlacedBrick copy = old;
        copy.Selected = 0;
        PlacedBrick added = old;
        if (side == Side::Behind)
            added.Y = Offset(old.Y, -step);
        else
            added.X = Offset(old.X, -step);
        added.StyleId = settings.CurrentStyle();
        added.Rotation = code;
        // Replacing at `at` and then inserting at the next index means neither step shifts the
        // other's place.
        steps.push_back(SetStep(bricks, at, added));
        steps.push_back({.What = BrickChange::Kind::Insert, .Index = at + 1, .After = copy});
    } else {
        PlacedBrick added{.X = old.X, .Y = old.Y, .StyleId = settings.CurrentStyle(), .Rotation = code,
                          .Selected = 1};
        if (side == Side::Right)
            added.X = Offset(old.X, step);
        else
            added.Y = Offset(old.Y, step);
        PlacedBrick deselected = old;
        deselected.Selected = 0;
        steps.push_back(SetStep(bricks, at, deselected));
        steps.push_back({.What = BrickChange::Kind::Insert, .Index = at + 1, .After = added});
    }
    PushBrickEdit(view, QStringLiteral("Insert Brick"), settings.ActiveLayer(), std::move(steps));
}

void RestyleSelectedBrick(DrawingState& view, SharedSettings& settings, Prompts& prompts,
                          const BrickChooser& chooseBrick)
{
    const DrawingLayer* layer = LookUpActiveLayer(view, settings);
    const PlacedBrick* brick = layer ? layer->SelectedBrick() : nullptr;
    if (!brick) {
        prompts.Show(QStringLiteral("Please select a brick first"));
        return;
    }
    // The index and the layer's slot are noted before the chooser runs, so the edit goes to the
    // layer the brick was on even if the active layer changes meanwhile.
    const std::size_t index = std::size_t(brick - layer->Bricks.data());
    const int slot = settings.ActiveLayer();
    if (chooseBrick)
        chooseBrick(*brick);
    // The chooser is modal, but look the brick up again rather than trust a pointer across it.
    const DrawingLayer* after = view.Layers().Slot(slot);
    // The choice is read from the current style. Nothing is pushed if the layer or index is gone
    // or the brick already has that style, so an unchanged choice adds no edit. Without a chooser
    // the current style is applied directly.
    if (after && index < after->Bricks.size() && after->Bricks[index].StyleId != settings.CurrentStyle()) {
        PlacedBrick restyled = after->Bricks[index];
        restyled.StyleId = settings.CurrentStyle();
        PushBrickEdit(view, QStringLiteral("Restyle Brick"), slot, {SetStep(after->Bricks, index, restyled)});
    }
}

// Does nothing without a selected brick, so the style and sample faces last set stay in force.
void SyncStyleToSelectedBrick(DrawingState& view, SharedSettings& settings)
{
    const DrawingLayer* layer = LookUpActiveLayer(view, settings);
    const PlacedBrick* brick = layer ? layer->SelectedBrick() : nullptr;
    if (!brick)
        return;
    settings.SetCurrentStyle(brick->StyleId);
    view.SetSampleFaces(FacesFromRotation(brick->Rotation));
}
