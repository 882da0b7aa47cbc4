#pragma once
// Drawing a line given by real coordinates: truncated toward zero just before
// the call, without overflowing int for points far outside any window.

#include <QPainter>

// Coordinates within this magnitude are drawn exactly as truncated; a line
// reaching beyond is first cut back to this box (no window is this large).
inline constexpr double LineCoordinateLimit = 1 << 20;

void DrawLineF(QPainter& painter, double x1, double y1, double x2, double y2);
