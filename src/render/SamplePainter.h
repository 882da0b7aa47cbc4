#pragma once
// The sample brick, the one the next click places, drawn on the sample centre
// in the panel at the top left. The frame is declared with the scene.

#include "render/PaintContext.h"
#include "render/Projection.h"

#include "model/BrickStyleList.h"

#include <QRect>
#include <cstdint>

// The style the sample shows: CurrentStyle's, else the first of the list,
// else null (an empty list collapses the sample onto its centre).
const BrickStyle* SampleStyle(const BrickStyleList& styles, std::int32_t currentStyle);

// The sample's box from its style and (SampleFaceY, SampleFaceUp).
BoxExtents SampleExtents(const PaintContext& ctx);

// The sample's faces, painted in this order; each returns 0. PaintSampleFaceUp
// also draws the debug overlay on the view's window.
int PaintSampleFaceY(PaintContext& ctx);
int PaintSampleFaceUp(PaintContext& ctx);
int PaintSampleFaceX(PaintContext& ctx);

// The pixels the panel's frame, cross-hair and sample brick may touch.
QRect SamplePanelBounds(const PaintContext& ctx);
