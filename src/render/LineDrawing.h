#pragma once
// Drawing a line given by real coordinates: truncated toward zero just before
// the call, without overflowing int for points far outside any window.

#include <QPainter>
#include <QPointF>
#include <QRectF>

// Coordinates within this magnitude are drawn exactly as truncated; a line
// reaching beyond is first cut back to this box (no window is this large).
inline constexpr double LineCoordinateLimit = 1 << 20;

// Liang-Barsky: cuts the segment a-b to `area`; false when nothing of it lies inside.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& area);

void DrawLineF(QPainter& painter, double x1, double y1, double x2, double y2);
