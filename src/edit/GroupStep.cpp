/*
 * Gathers brick steps for several layers into one entry of the undo history, making new layers
 * ahead of the brick edits that may name them.
 */
#include "edit/GroupStep.h"

#include "model/DrawingState.h"
#include "model/edits/EditBricks.h"
#include "model/edits/InsertLayer.h"

#include <algorithm>

bool PushGroupStep(DrawingState& view, const QString& name, std::vector<LayerSteps> layers,
                   const std::vector<std::int32_t>& newLevels)
{
    // Dropping empty lists first means that a command with nothing to do leaves no history entry
    // and makes no layers, yet still counts as success.
    std::erase_if(layers, [](const LayerSteps& l) { return l.Steps.empty(); });
    if (layers.empty())
        return true;
    const int firstNew = view.Layers().LayerCount();
    // Tested before the macro opens, so a refusal leaves the history untouched: 49 layers and 2
    // new ones exceed 50.
    if (firstNew + int(newLevels.size()) > Layer::SlotCount)
        return false;
    // A macro is one entry of the history: Undo takes every layer's part back at once.
    QUndoStack& stack = view.Document.UndoStack();
    stack.beginMacro(name);
    for (std::size_t k = 0; k < newLevels.size(); ++k) {
        const int slot = firstNew + int(k);
        view.Document.Push(std::make_unique<InsertLayer>(
            view.Document, name, slot, DrawingLayer(QStringLiteral("Layer (%1)").arg(slot), newLevels[k])));
    }
    for (LayerSteps& layer : layers)
        view.Document.Push(std::make_unique<EditBricks>(view.Document, name, layer.Slot, std::move(layer.Steps)));
    stack.endMacro();
    return true;
}
