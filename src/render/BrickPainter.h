#pragma once
// Painting a placed brick: the anchor test, then its +Y side, top and +X side,
// each reporting a missing style instead of drawing.

#include "render/PaintContext.h"

#include "model/BrickStyle.h"
#include "model/PlacedBrick.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>

// What the face painters report when the catalogue is empty or lacks the id.
extern const QString EmptyCatalogueText;
extern const QString MissingStyleText;

// Paints `brick` of a layer whose origin is (x0, y0) when its anchor, as
// ctx.Zoom draws it, lies in ctx.ClientSize, letting its selection show only
// when `selectionMayShow`.
// Returns 0 when painted, -1 when the anchor lies outside.
int PaintBrick(PaintContext& ctx, std::int64_t x0, std::int64_t y0, const PlacedBrick& brick,
               bool selectionMayShow);

// Each paints one face at the integer anchor; 0 when painted, -1 when the
// style was not found (after reporting it).
int PaintFaceY(PaintContext& ctx, QPoint anchor, std::int32_t rotation, std::int32_t styleId,
               std::int32_t selected);
int PaintFaceUp(PaintContext& ctx, QPoint anchor, std::int32_t rotation, std::int32_t styleId,
                std::int32_t selected);
int PaintFaceX(PaintContext& ctx, QPoint anchor, std::int32_t rotation, std::int32_t styleId,
               std::int32_t selected);

// PaintBrick for callers that already hold a PainterToolsGuard on ctx.Surface
// and PaintResources on ctx: the per-brick path of the layer painters.
// When ctx.Area is set, only a brick whose box (as ctx.Zoom draws it) touches
// it is painted.
int PaintBrickGuarded(PaintContext& ctx, std::int64_t x0, std::int64_t y0, const PlacedBrick& brick,
                      bool selectionMayShow);

// What PaintBrickGuarded would report of `brick`, without painting it.
void ReportBrickStyle(PaintContext& ctx, std::int64_t x0, std::int64_t y0, const PlacedBrick& brick);

// The screen pixels a brick anchored at `anchor` may touch, outline included;
// a brick of no style paints nothing, and gets the pixels round its anchor.
QRect BrickBoxBounds(QPoint anchor, const BrickStyle* style, std::int32_t rotation);
