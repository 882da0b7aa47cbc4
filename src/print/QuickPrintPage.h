#pragma once
// Quick print's page: the window's picture composed from the page forms of
// its pieces, every coordinate a painter computes used unchanged as a device
// pixel of the page.

#include "render/PaintContext.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>

class QPaintDevice;

// The page texts' font: "Times New Roman" (or the face fontconfig puts in for
// it), normal weight, cell height 100 and average character width 100 pixels
// of `device`, so the texts come out wide.
QFont QuickPrintFont(const QPaintDevice* device);
// "Active Layer %d" with ActiveLayer.
QString ActiveLayerText(std::int32_t activeLayer);

// Paints the page onto ctx.Surface, in this order: the sample brick, the
// "Front" text and (in a view mode above 0) the "Active Layer" text, the axes
// and grid centred on `page`, the active layer's axes when ActiveLayer is
// above 0, the layers of the view mode without selection colours, and the
// sample panel's frame. `page` is the printable area in device pixels;
// nothing is drawn outside it.
// ctx.Window takes the sample's debug overlay and ctx.ClientSize still bounds
// the bricks that print, as in the window. ctx.Report then holds the messages
// and the value ActiveLayer is left with: 50 or more lowered to 49.
void PaintQuickPrintPage(PaintContext& ctx, const QRect& page);
