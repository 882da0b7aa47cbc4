#pragma once
// Choosing a group from the shown layers: Select All, Select Same Style and
// Invert Selection. The shown layers are those the next paint walks for the
// view mode (every layer, or the active one and one or two below it).

#include "edit/BrickGroup.h"

#include <cstdint>

class DrawingState;

// Every brick of the shown layers.
BrickGroup AllShownBricks(const DrawingState& view, std::int32_t activeLayer);
// Every shown brick whose style is the style of a brick of `group`.
BrickGroup ShownBricksOfGroupStyles(const DrawingState& view, std::int32_t activeLayer, const BrickGroup& group);
// The shown bricks that are not in `group`.
BrickGroup ShownBricksOutside(const DrawingState& view, std::int32_t activeLayer, const BrickGroup& group);
