/*
 * Exchanges the document's table with the stored one. A second swap restores the first state, so
 * both directions share one routine.
 */
#include "model/edits/ReplaceDrawing.h"

ReplaceDrawing::ReplaceDrawing(CPlintharDoc& document, const QString& name, Layer layers)
    : DrawingEdit(document, name), Other(std::move(layers))
{
}

void ReplaceDrawing::redo()
{
    Swap(false);
}

void ReplaceDrawing::undo()
{
    Swap(true);
}

void ReplaceDrawing::Swap(bool undone)
{
    std::swap(Table(), Other);
    Changed(DrawingChange{.What = DrawingChange::Scope::Everything, .Undone = undone});
}
