/*
 * Turns a pick into selection flags on the document, with a log line for each one carried out.
 * Both functions stop before any change or log entry while the input lock is on. A pick on another
 * layer switches the active layer first, then clears the other bricks' flags.
 */
#include "edit/ClickSelection.h"

#include "model/ActiveLayer.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"

void SelectPickedBrick(DrawingState& view, SharedSettings& settings, int slot, std::size_t index)
{
    const DrawingLayer* layer = view.Layers().Slot(slot);
    if (settings.InputLock() || !layer || index >= layer->Bricks.size())
        return;
    if (settings.ActiveLayer() != slot)
        ChooseActiveLayer(settings, view.Document, slot);
    // Only the flags that differ change, so a brick already selected sends nothing.
    for (std::size_t i = 0; i < layer->Bricks.size(); ++i)
        if (i != index && layer->Bricks[i].Selected != 0)
            view.Document.SetSelected(slot, i, 0);
    // Set after the loop above, so the layer never shows two selected bricks in between.
    view.Document.SetSelected(slot, index, 1);
    view.AppendToLog(QStringLiteral("Select brick %1 on layer %2").arg(index).arg(slot));
}

void SelectNoBrick(DrawingState& view, const SharedSettings& settings)
{
    if (settings.InputLock())
        return;
    view.Document.ClearSelection(settings.ActiveLayer());
    view.AppendToLog(QStringLiteral("Select no brick"));
}
