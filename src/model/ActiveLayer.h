#pragma once
// The rules of ActiveLayer, in one place. SharedSettings stores the value;
// these are the ways the editor changes it.

#include "model/SharedSettings.h"

#include <cstdint>

class CPlintharDoc;
class Layer;

// The highest slot: a value of 50 or more is lowered to it where a slot is walked.
inline constexpr std::int32_t HighestActiveLayer = 49;

// A layer chosen by name or number (the layer chooser, the layer manager):
// the selection shows only on the active layer, so the old active layer's
// selection is cleared (outside the undo stack) before the value changes.
// The value is stored as given; readers treat a slot that holds no layer as empty.
void ChooseActiveLayer(SharedSettings& settings, CPlintharDoc& document, std::int32_t layer);

// l and o: one layer down, or one up when the slot above holds a layer; the
// selection stays where it is. True when the active layer changed.
bool StepActiveLayerDown(SharedSettings& settings);
bool StepActiveLayerUp(SharedSettings& settings, const Layer& layers);

// Placing on a slot that holds no layer: back to 0. True when the value was
// not 0 already (the message then says that it was reset).
bool ResetActiveLayerForPlacing(SharedSettings& settings);
