// Laying Clipboard bricks as a new group.

#include "edit/GroupPaste.h"

#include "edit/GroupPlan.h"
#include "edit/GroupStep.h"
#include "model/DrawingState.h"

PasteResult PasteBricks(DrawingState& view, const Layer& pasted, std::int32_t activeLayer, std::int64_t cornerX,
                        std::int64_t cornerY)
{
    const Layer& table = view.Layers();
    if (!Layer::IsSlotIndex(activeLayer) || !table.Slot(activeLayer))
        return {{}, QStringLiteral("The active layer does not exist: there is no layer to paste the bricks on")};
    const int count = pasted.LayerCount();
    // How many of the pasted layers have no slot to go to: with 50 slots, 4 layers pasted from
    // layer 48 on give 48 + 4 - 50 = 2.
    const int past = activeLayer + count - Layer::SlotCount;
    if (past > 0)
        return {{},
                QStringLiteral("The Clipboard's bricks lie on %1 layers: %2 of them would lie past layer %3.\n\n"
                               "Nothing was pasted.")
                    .arg(count)
                    .arg(past)
                    .arg(Layer::SlotCount - 1)};

    std::vector<std::int32_t> newLevels;
    std::vector<LayerSteps> layers;
    std::vector<GroupMember> members;
    for (int k = 0; k < count; ++k) {
        const DrawingLayer& from = *pasted.Slot(k);
        const int slot = activeLayer + k;
        const DrawingLayer* onto = table.Slot(slot);
        // PushGroupStep hands out new slots from LayerCount() up in the order of this list, so
        // levels must be added as the slots rise. With 5 layers in the table and 3 pasted from
        // layer 3 on, layers 3 and 4 take bricks as they are and only slot 5 is made.
        if (!onto)
            newLevels.push_back(from.Level);
        // Bricks are added behind those already there; a layer still to be made starts at 0.
        std::size_t at = onto ? onto->Bricks.size() : 0;
        LayerSteps steps{slot, {}};
        for (PlacedBrick brick : from.Bricks) {
            const std::int64_t x = cornerX + brick.X;
            const std::int64_t y = cornerY + brick.Y;
            // A refusal here comes before any push, so no layer is made and no earlier brick is
            // laid.
            if (!FitsPosition(x) || !FitsPosition(y))
                return {{}, QStringLiteral("The Clipboard's bricks would lie past the edge of the drawing.\n\n"
                                           "Nothing was pasted.")};
            brick.X = std::int32_t(x);
            brick.Y = std::int32_t(y);
            brick.Selected = 0;
            members.push_back({slot, at});
            steps.Steps.push_back({.What = BrickChange::Kind::Insert, .Index = at++, .After = brick});
        }
        layers.push_back(std::move(steps));
    }
    // When the pasted layers hold no bricks this succeeds without pushing, new layers included,
    // and the result is an empty group with no refusal.
    if (!PushGroupStep(view, QStringLiteral("Paste"), std::move(layers), newLevels))
        return {{}, QStringLiteral("The layer table is full. Nothing was pasted.")};
    return {BrickGroup(std::move(members)), {}};
}
