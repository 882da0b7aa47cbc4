#pragma once
// The page forms of the display axes, the active-layer axes and a layer, for
// quick print: drawn in the page's device pixels from the page's centre.

#include "render/PaintContext.h"

#include <QRect>

class QPainter;

// The area a page form is laid out in: the surface's clip box when it clips,
// else its whole device.
QRect SurfacePage(const QPainter& surface);

// The display axes and, with ShowGrid, the grid scaled to the device's dpi.
void PrintAxes(PaintContext& ctx, const QRect& page);
void PrintAxes(PaintContext& ctx);
// The active layer's axes, 5 pixels a level above the centre, and its grid.
void PrintActiveLayerAxes(PaintContext& ctx, const QRect& page);
void PrintActiveLayerAxes(PaintContext& ctx);
// The bricks of a layer from its page origin, never with selection colours;
// -1 for an empty slot. The anchor test still uses ctx.ClientSize.
int PrintLayer(PaintContext& ctx, int slot);
