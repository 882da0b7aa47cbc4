/*
 * Changes the stored active layer and works out which value each part of a paint sees. The value
 * lives in SharedSettings and can lie outside the slots, so walks over slots cap it through
 * LoweredActiveLayer. The scene, quick print and print dialog rules are pure calculations; of the
 * paint functions, only SettleActiveLayerOfScene stores a result.
 */
#include "model/ActiveLayer.h"

#include "model/CPlintharDoc.h"
#include "model/Layer.h"

#include <algorithm>

void ChooseActiveLayer(SharedSettings& settings, CPlintharDoc& document, std::int32_t layer)
{
    // Must run before the value changes, or the new layer's selection would be cleared instead.
    document.ClearSelection(settings.ActiveLayer());
    settings.SetActiveLayer(layer);
}

bool StepActiveLayerDown(SharedSettings& settings)
{
    if (settings.ActiveLayer() <= 0)
        return false;
    settings.SetActiveLayer(settings.ActiveLayer() - 1);
    return true;
}

bool StepActiveLayerUp(SharedSettings& settings, const Layer& layers)
{
    const std::int32_t active = settings.ActiveLayer();
    // The limit is tested first, so active + 1 cannot overflow or name a slot above 49.
    if (active >= HighestActiveLayer || !layers.Slot(active + 1))
        return false;
    settings.SetActiveLayer(active + 1);
    return true;
}

bool ResetActiveLayerForPlacing(SharedSettings& settings)
{
    if (settings.ActiveLayer() == 0)
        return false;
    settings.SetActiveLayer(0);
    return true;
}

std::int32_t LoweredActiveLayer(std::int32_t layer)
{
    return std::min(layer, HighestActiveLayer);
}

std::optional<std::int64_t> ActiveLayerHeight(const Layer& layers, std::int32_t activeLayer)
{
    if (activeLayer < 0)
        return std::nullopt;
    const int last = LoweredActiveLayer(activeLayer);
    std::int64_t sum = 0;
    for (int i = 0; i <= last; ++i) {
        const DrawingLayer* layer = layers.Slot(i);
        if (!layer)
            return std::nullopt;
        sum += layer->Level;
    }
    return sum;
}

ActiveLayerSteps ActiveLayerOfScene(const Layer& layers, std::int32_t stored, std::int32_t viewMode)
{
    ActiveLayerSteps steps;
    steps.Axes = stored;
    // 0 draws no marker, so its walk never runs.
    steps.Reset = stored != 0 && !ActiveLayerHeight(layers, stored);
    steps.Layers = steps.Reset ? 0 : stored;
    // With 60 stored and slots 0 to 49 filled, view mode 0 gives Selection and Overlay 60, other
    // modes 49; After is 49 either way.
    steps.Selection = viewMode == 0 ? steps.Layers : LoweredActiveLayer(steps.Layers);
    steps.Overlay = steps.Selection;
    steps.After = LoweredActiveLayer(steps.Overlay);
    return steps;
}

ActiveLayerSteps SettleActiveLayerOfScene(const Layer& layers, SharedSettings& settings, std::int32_t viewMode)
{
    const ActiveLayerSteps steps = ActiveLayerOfScene(layers, settings.ActiveLayer(), viewMode);
    // After a reset this stores 0, while steps.Axes still holds the old value.
    settings.SetActiveLayer(steps.After);
    return steps;
}

ActiveLayerSteps ActiveLayerOfQuickPrint(std::int32_t stored)
{
    const std::int32_t lowered = LoweredActiveLayer(stored);
    return {.Axes = lowered, .Reset = false, .Layers = lowered, .Selection = lowered, .Overlay = stored,
            .After = lowered};
}

std::int32_t ActiveLayerOfPrintDialog(std::int32_t stored, std::int32_t viewMode)
{
    return viewMode > 0 ? LoweredActiveLayer(stored) : stored;
}

SlotRange ViewModeSlots(std::int32_t viewMode, std::int32_t activeLayer)
{
    if (viewMode == 0)
        return {0, Layer::SlotCount - 1};
    // 64 bits: neither value is bounded.
    const std::int64_t first = std::int64_t(activeLayer) - viewMode + 1;
    // Layer 10 in mode 3 gives 8 to 10; layer 1 in mode 5 gives 0 to 1. A negative layer gives
    // First 0 and a negative Last, an empty range.
    return {int(std::clamp<std::int64_t>(first, 0, Layer::SlotCount)), LoweredActiveLayer(activeLayer)};
}
