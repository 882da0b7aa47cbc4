#pragma once
// The layer that the editing commands work on: the slot of ActiveLayer, noted
// in CurrentLayer as it is looked up. Null for an empty slot or an index
// outside the table.

#include "model/DrawingState.h"
#include "model/SharedSettings.h"

inline DrawingLayer* LookUpActiveLayer(DrawingState& view, const SharedSettings& settings)
{
    view.CurrentLayer = settings.ActiveLayer;
    return view.Layers.Slot(settings.ActiveLayer);
}
