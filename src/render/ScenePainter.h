#pragma once
// The whole picture of a drawing window: background, axis markers and grids,
// the layers of the view mode, the sample panel, the labels and the debug overlay.

#include "render/PaintContext.h"

#include <QPoint>

// Paints everything onto ctx.Surface (labels and overlay onto ctx.Window).
// Returns 0. ctx.Report then holds the messages and the value ActiveLayer is
// left with: lowered to 49, or reset to 0 with a message when a slot up to it
// is empty (see ActiveLayerOfScene).
int PaintScene(PaintContext& ctx);

// PaintScene in two halves: the background, axes, grids and layers, then the
// sample panel and the labels over them. Both use ctx.Active as it stands.
void PaintSceneBody(PaintContext& ctx);
void PaintSceneFurniture(PaintContext& ctx);
// PaintSceneBody in pieces: the background, axes and grids, then layers
// first..last of the view mode's SceneLayers.
void PaintSceneBase(PaintContext& ctx);
SlotRange SceneLayers(const PaintContext& ctx);
void PaintLayers(PaintContext& ctx, int first, int last);
// Reports what PaintSceneBody would report, painting nothing.
void ReportSceneBody(PaintContext& ctx);
// What PaintLayer would report of slot `slot`, painting nothing.
void ReportLayer(PaintContext& ctx, int slot);

// The pieces, in the order PaintScene calls them.
void PaintBackground(PaintContext& ctx);
void PaintGroundAxes(PaintContext& ctx, QPoint marker);
void PaintDisplayAxes(PaintContext& ctx, QPoint marker);
int PaintActiveLayerAxes(PaintContext& ctx, QPoint displayOrigin);
int PaintLayer(PaintContext& ctx, int slot);
void PaintSampleFrame(QPainter& surface);
void PaintSampleFrame(QPainter& surface, QRgb colour);
void PaintStyleLabel(PaintContext& ctx);
// Draws `text` with its top left corner at (x, y) on the view's window.
int DrawLabel(PaintContext& ctx, const QString& text, int x, int y);
// The framework's drawing handler: background and sample frame only.
void PaintViewBackground(PaintContext& ctx);
