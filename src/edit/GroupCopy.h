#pragma once
// What Copy puts on the Clipboard: the group as layer blocks of the drawing
// file, one for each layer from the group's lowest to its highest (that
// layer's name and level, the group's bricks on it), positions counted from
// the group's corner (the least X and the least Y of its bricks).

#include "edit/BrickGroup.h"
#include "model/DrawingLayer.h"

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class DrawingState;

// Our own media type for the drawing text, beside plain text.
inline constexpr char GroupMediaType[] = "application/x-plinthar-drawing";
// Where the copied group's corner lay, as "X Y": a paste with the pointer
// outside the window lays the bricks there again.
inline constexpr char GroupCornerMediaType[] = "application/x-plinthar-corner";

struct GroupBlocks {
    std::vector<DrawingLayer> Blocks;
    std::int32_t CornerX = 0;
    std::int32_t CornerY = 0;
};
// The blocks of `group`; none for a group of no bricks or one spread over
// more than half the 32-bit range (no position could hold its offsets).
GroupBlocks GroupLayerBlocks(const DrawingState& view, const BrickGroup& group);

// The corner written as "X Y", and read back: nothing unless two whole numbers.
QByteArray CornerText(std::int32_t x, std::int32_t y);
std::optional<std::pair<std::int32_t, std::int32_t>> ReadCornerText(const QByteArray& text);
