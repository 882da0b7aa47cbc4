/*
 * Swaps a layer's name and level between two stored pairs, with redo and undo both going through
 * Put.
 */
#include "model/edits/ChangeLayer.h"

ChangeLayer::ChangeLayer(CPlintharDoc& document, const QString& name, int slot, const QString& layerName,
                         std::int32_t level)
    : DrawingEdit(document, name), Slot(slot), NewName(layerName), NewLevel(level)
{
    // The old values are read here, not in redo, so the edit must be built from the state it is
    // about to change.
    if (const DrawingLayer* layer = document.Layers().Slot(slot)) {
        OldName = layer->Name();
        OldLevel = layer->Level;
    }
}

void ChangeLayer::redo()
{
    Put(NewName, NewLevel, false);
}

void ChangeLayer::undo()
{
    Put(OldName, OldLevel, true);
}

void ChangeLayer::Put(const QString& layerName, std::int32_t level, bool undone)
{
    DrawingLayer* layer = Table().Slot(Slot);
    if (!layer)
        return;
    // Both values are written each time, so a rename must pass the current level along, and a
    // level change the current name.
    layer->SetName(layerName);
    layer->Level = level;
    Changed(DrawingChange{.What = DrawingChange::Scope::Layer, .Slot = Slot, .Undone = undone});
}
