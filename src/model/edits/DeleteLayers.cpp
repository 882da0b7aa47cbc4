/*
 * Removes layers in the given order and keeps a copy of each with its slot, which undo replays
 * backwards. Positions stay as given, so a later redo repeats the same removals on the restored
 * table.
 */
#include "model/edits/DeleteLayers.h"

#include <algorithm>

DeleteLayers::DeleteLayers(CPlintharDoc& document, std::vector<int> positions)
    : DrawingEdit(document, QStringLiteral("Delete Layer(s)")), Positions(std::move(positions))
{
}

void DeleteLayers::redo()
{
    Removed.clear();
    int lowest = Layer::SlotCount;
    for (int position : Positions) {
        const DrawingLayer* layer = Table().Slot(position);
        if (!layer)
            continue;
        // Copied before the removal, because RemoveLayer moves the next layer into the slot that
        // the pointer refers to.
        Removed.emplace_back(position, *layer);
        Table().RemoveLayer(position);
        lowest = std::min(lowest, position);
    }
    // SlotCount still in lowest means that nothing was removed, and slot 0 is reported instead.
    Changed(DrawingChange{.What = DrawingChange::Scope::LayerTable, .Slot = lowest == Layer::SlotCount ? 0 : lowest});
}

void DeleteLayers::undo()
{
    int lowest = Layer::SlotCount;
    // Removing 2 then 0 from A B C D leaves B D; going backwards puts A in at 0, then C at 2, and
    // restores the order. Going forwards would give A B D C.
    for (auto removed = Removed.rbegin(); removed != Removed.rend(); ++removed) {
        Table().InsertLayer(removed->first, removed->second);
        lowest = std::min(lowest, removed->first);
    }
    Changed(DrawingChange{.What = DrawingChange::Scope::LayerTable, .Slot = lowest == Layer::SlotCount ? 0 : lowest,
                          .Undone = true});
}
