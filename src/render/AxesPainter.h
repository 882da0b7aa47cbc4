#pragma once
// Axis markers with their grids, from real marker points, and the pens they use.

#include "render/PaintContext.h"

#include <QColor>
#include <QPen>
#include <QString>

extern const QString ActiveLayerResetText;

// The +Y axis (down left), the +X axis (down right), and when `vertical` the
// upright, each `length` long along its direction, from (x, y).
void PaintAxesLines(QPainter& painter, double x, double y, double length, bool vertical);

// A width-0 pen of the platform's dotted style: three pixels on, three off.
QPen DottedPen(QColor colour);

// The screen markers at real points (PaintScene works in 64 bits; the QPoint
// forms of ScenePainter.h call these).
void PaintGroundAxesAt(PaintContext& ctx, double x, double y);
void PaintDisplayAxesAt(PaintContext& ctx, double x, double y);
// 0 after drawing; -1 when a slot up to ctx.Active.Axes is empty, drawing
// nothing and, when the paint resets the value (ctx.Active.Reset), reporting so.
int PaintActiveLayerAxesAt(PaintContext& ctx, double x, double y);
