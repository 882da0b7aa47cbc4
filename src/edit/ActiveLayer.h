#pragma once
// The layer that the editing commands work on: the slot of ActiveLayer. Null
// for an empty slot or an index outside the table.

#include "model/DrawingState.h"
#include "model/SharedSettings.h"

inline const DrawingLayer* LookUpActiveLayer(const DrawingState& view, const SharedSettings& settings)
{
    return view.Layers().Slot(settings.ActiveLayer());
}
