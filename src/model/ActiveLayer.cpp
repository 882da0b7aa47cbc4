#include "model/ActiveLayer.h"

#include "model/CPlintharDoc.h"
#include "model/Layer.h"

void ChooseActiveLayer(SharedSettings& settings, CPlintharDoc& document, std::int32_t layer)
{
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
