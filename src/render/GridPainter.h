#pragma once
// The placement grid: the step for a grid width, the two families of
// 45-degree lines in front of a marker, and painting them.

#include <QLineF>
#include <QPainter>
#include <QRect>
#include <cstdint>
#include <vector>

// sqrt(floor(w * w / 2)) * 0.25 as a 32-bit float, the square taken in 64 bits.
float GridStep(std::int32_t gridWidth);
// The same scaled to a printer page: * dpi / 200.
float PrintedGridStep(std::int32_t gridWidth, int dpi);

// Whether a grid of this width and step is drawn at all: a width below 1, or
// a step that is not above 0, would never end the line loops.
bool GridDrawable(std::int32_t gridWidth, float step);

// The grid lines from marker (x, y) with `step`, ending on the bottom edge of
// `bounds`: first the lines of constant Y (down to the right), then those of
// constant X (down to the left), each family in order of k. Lines that cannot
// reach `bounds` are left out; their coordinates are the real ones, to be
// truncated when drawn. A family ends at the first line that starts left of
// `leftEdge`, the window's left edge (not 0 only on a zoomed window).
std::vector<QLineF> GridLines(double x, double y, float step, const QRect& bounds, double leftEdge = 0);

// Draws GridLines with `pen` when the grid is drawable.
void PaintGrid(QPainter& painter, const QPen& pen, double x, double y, std::int32_t gridWidth,
               float step, const QRect& bounds, double leftEdge = 0);
