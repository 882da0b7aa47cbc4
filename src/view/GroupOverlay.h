#pragma once
// The group's frame on the screen: a dashed outline round each chosen brick's
// drawn faces, magenta dashes between black ones so that it shows on any colour
// and at every zoom, one pixel wide.

#include <cstdint>

class BrickGroup;
class CPlintharView;
class QImage;

// Draws the frames of `group`'s bricks as `view` shows them on `screen` (a
// copy of the view's picture, in its device pixels), each brick moved first
// by (dx, dy) drawing units (0, 0: where they lie). The lines are set pixel
// by pixel: a frame round ten thousand bricks costs a few milliseconds.
void PaintGroupOutline(QImage& screen, const CPlintharView& view, const BrickGroup& group, std::int64_t dx = 0,
                       std::int64_t dy = 0);
