#pragma once
// The rules of ActiveLayer, in one place. SharedSettings stores the value;
// these are the ways the editor changes it.

#include "model/SharedSettings.h"

#include <cstdint>
#include <optional>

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

// Painting only reads ActiveLayer: what each step of a paint sees is worked
// out before the paint, and the caller stores the value it leaves.

// 50 or more lowered to 49; every other value as it is.
std::int32_t LoweredActiveLayer(std::int32_t layer);

// The height of the active-layer marker: the levels of slots 0..activeLayer
// (never beyond slot 49). None when one of those slots is empty, or
// activeLayer is negative and so names no slot at all.
std::optional<std::int64_t> ActiveLayerHeight(const Layer& layers, std::int32_t activeLayer);

// The value of ActiveLayer each step of one paint sees, in painting order.
struct ActiveLayerSteps {
    // The display axes' colour, and whether the active-layer marker is drawn.
    std::int32_t Axes = 0;
    // The marker's walk met an empty slot: the paint says so, and the
    // steps after it see 0.
    bool Reset = false;
    // The layer step: a view mode's first slot is counted down from it.
    std::int32_t Layers = 0;
    // The layer whose selection shows.
    std::int32_t Selection = 0;
    // The debug overlay's "Layer = ".
    std::int32_t Overlay = 0;
    // The overlay's height, and ActiveLayer once the paint is done.
    std::int32_t After = 0;
};

// The drawing window's picture: the marker's walk resets a value that names
// an empty slot (or none) to 0; a view mode other than 0 lowers the value in
// the layer step, after counting its first slot; the overlay shows the value
// it finds and then lowers it.
ActiveLayerSteps ActiveLayerOfScene(const Layer& layers, std::int32_t stored, std::int32_t viewMode);
// Before a window's picture: the steps it sees from ActiveLayer as it stands,
// with ActiveLayer then set to the value the picture leaves (steps.After).
ActiveLayerSteps SettleActiveLayerOfScene(const Layer& layers, SharedSettings& settings, std::int32_t viewMode);
// Quick print's page: its overlay comes first and lowers the value; every
// later step sees the lowered one. Nothing is reset.
ActiveLayerSteps ActiveLayerOfQuickPrint(std::int32_t stored);
// The print dialog's preview and page: a view mode above 0 lowers the value
// before the layers are chosen.
std::int32_t ActiveLayerOfPrintDialog(std::int32_t stored, std::int32_t viewMode);

// The slots a paint walks, from First up to Last; empty when First > Last.
struct SlotRange {
    int First = 0;
    int Last = -1;

    friend bool operator==(const SlotRange&, const SlotRange&) = default;
};

// The layers a view mode shows: every slot for 0; else the active layer and
// the viewMode - 1 below it, never below slot 0 nor above slot 49. The first
// slot is counted from activeLayer as given, so a value above 49 may leave
// nothing to paint.
SlotRange ViewModeSlots(std::int32_t viewMode, std::int32_t activeLayer);
