#pragma once
// The group's frame on the screen: a dashed outline round each chosen brick's
// drawn faces, light dashes on a dark line so that it shows on any colour and
// at every zoom.

#include <cstdint>

class BrickGroup;
class CPlintharView;
class QPainter;

// Draws the frames of `group`'s bricks as `view` shows them, each brick
// moved first by (dx, dy) drawing units (0, 0: where they lie).
void PaintGroupOutline(QPainter& painter, const CPlintharView& view, const BrickGroup& group, std::int64_t dx = 0,
                       std::int64_t dy = 0);
