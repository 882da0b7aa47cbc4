/*
 * Keeps the layers packed from slot 0 without gaps, since LayerCount stops at the first empty
 * slot. Inserting and removing shift the layers above to hold that rule, and Slot is the
 * bounds-checked way to reach a layer.
 */
#include "model/Layer.h"

#include <algorithm>

DrawingLayer* Layer::Slot(int index)
{
    if (!IsSlotIndex(index) || !LayerSlots[size_t(index)])
        return nullptr;
    return &*LayerSlots[size_t(index)];
}

const DrawingLayer* Layer::Slot(int index) const
{
    if (!IsSlotIndex(index) || !LayerSlots[size_t(index)])
        return nullptr;
    return &*LayerSlots[size_t(index)];
}

int Layer::LayerCount() const
{
    int count = 0;
    while (count < SlotCount && LayerSlots[size_t(count)])
        ++count;
    return count;
}

std::int64_t Layer::LevelSum(int from, int to) const
{
    std::int64_t sum = 0;
    // An empty range sums to 0, so BaseOf(0), which asks for 1..0, puts layer 0 on the ground.
    for (int i = std::max(from, 0); i <= std::min(to, SlotCount - 1); ++i)
        if (const DrawingLayer* layer = Slot(i))
            sum += layer->Level;
    return sum;
}

void Layer::Clear()
{
    for (int i = 0; i < SlotCount && LayerSlots[size_t(i)]; ++i)
        LayerSlots[size_t(i)].reset();
    for (auto& slot : LayerSlots)
        slot.reset();
}

DrawingLayer& Layer::ResetToLayer0()
{
    Clear();
    LayerSlots[0].emplace(QStringLiteral("Layer 0"), 0);
    return *LayerSlots[0];
}

bool Layer::InsertLayer(int index, DrawingLayer layer)
{
    const int count = LayerCount();
    if (count >= SlotCount || index < 0 || index > count)
        return false;
    // Runs from the top down so that no layer is overwritten before it has moved; an index equal
    // to count moves nothing and appends.
    for (int i = count; i > index; --i)
        LayerSlots[size_t(i)] = std::move(LayerSlots[size_t(i - 1)]);
    LayerSlots[size_t(index)] = std::move(layer);
    return true;
}

bool Layer::RemoveLayer(int index)
{
    const int count = LayerCount();
    if (index < 0 || index >= count)
        return false;
    for (int i = index; i + 1 < count; ++i)
        LayerSlots[size_t(i)] = std::move(LayerSlots[size_t(i + 1)]);
    // A moved-from optional still holds a value, so without this reset the old top slot would go
    // on counting as a layer.
    LayerSlots[size_t(count - 1)].reset();
    return true;
}
