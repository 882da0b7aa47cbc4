#pragma once
// The layer table: 50 slots, used from slot 0 up to the first empty one, and
// the screen point at which position (0, 0) of layer 0 is drawn.

#include "model/DrawingLayer.h"

#include <array>
#include <cstdint>
#include <optional>

class Layer {
public:
    static constexpr int SlotCount = 50;

    std::array<std::optional<DrawingLayer>, SlotCount> LayerSlots;
    std::int32_t OriginX = 600;
    std::int32_t OriginY = 300;

    static constexpr bool IsSlotIndex(int index) { return index >= 0 && index < SlotCount; }

    // The layer in slot `index`, or null for an empty slot or an index outside 0..49.
    DrawingLayer* Slot(int index);
    const DrawingLayer* Slot(int index) const;

    // Number of layers in use: slots 0 up to the first empty slot.
    int LayerCount() const;

    // Sum of the levels of slots `from`..`to` (clamped to the table), empty slots
    // counting 0. Held in 64 bits so that no level read from a file can overflow it.
    std::int64_t LevelSum(int from, int to) const;
    // Height of layer i's base above ground: the levels of layers 1..i.
    std::int64_t BaseOf(int index) const { return LevelSum(1, index); }

    // Frees every layer from slot 0 up to the first empty slot, then empties all slots.
    void Clear();
    // Clear, then put the layer "Layer 0" (level 0, no bricks) into slot 0.
    DrawingLayer& ResetToLayer0();

    // Puts `layer` into slot `index` (0..LayerCount()), pushing the layers above up.
    // Returns false, changing nothing, when the table is full or `index` is out of range.
    bool InsertLayer(int index, DrawingLayer layer);
    // Removes the layer of slot `index` and moves the layers above down, so no gap stays.
    bool RemoveLayer(int index);
};
