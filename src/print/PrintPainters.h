#pragma once
// The bricks of the print dialog's preview and printed page: the printer forms
// of the three face painters, placed from the drawing's pixel extents and the
// margins and scaled by the page scale about the surface origin.

#include "render/PaintReport.h"

#include <cstdint>

class QPainter;
class Layer;
class BrickStyleList;

struct PrintPage {
    QPainter& Surface;
    const Layer& Layers;
    const BrickStyleList& Styles;
    float PageScale = 0.25f;
    // The print size factor while printing, the preview size factor otherwise.
    float SizeFactor = 1.0f;
    std::int32_t PreviewFrameLeft = 0;
    std::int32_t PixelMinX = 32000;
    std::int32_t PixelMinY = 32000;
    float LeftMarginQuarter = 0;
    float TopMarginQuarter = 0;
    // Set once the empty-catalogue box has been reported: one preview or
    // print reports it at most once.
    bool EmptyCatalogueReported = false;
    // The messages of the page, for the dialog to show once it is done.
    PaintReport Report;
};

// Paints the bricks of slot `slot`; -1 for an empty slot (or one outside 0..49), else 0.
int PaintPrintLayer(PrintPage& page, int slot);

// The layers the view mode chooses: all slots for 0, else the `viewMode`
// layers up to the active one (an active layer above 49 is taken as 49).
void PaintPrintLayers(PrintPage& page, std::int32_t viewMode, std::int32_t activeLayer);
