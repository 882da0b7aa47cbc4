/*
 * Puts the stored layer into the table and takes it out again by the same index. A change is
 * announced just when the table call succeeded.
 */
#include "model/edits/InsertLayer.h"

InsertLayer::InsertLayer(CPlintharDoc& document, const QString& name, int index, DrawingLayer layer)
    : DrawingEdit(document, name), Index(index), NewLayer(std::move(layer))
{
}

void InsertLayer::redo()
{
    if (Table().InsertLayer(Index, NewLayer))
        Changed(DrawingChange{.What = DrawingChange::Scope::LayerTable, .Slot = Index});
}

void InsertLayer::undo()
{
    if (Table().RemoveLayer(Index))
        Changed(DrawingChange{.What = DrawingChange::Scope::LayerTable, .Slot = Index, .Undone = true});
}
