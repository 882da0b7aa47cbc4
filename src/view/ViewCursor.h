#pragma once
// The cursor of a drawing window: an upright two-pixel cross with two
// one-pixel diagonals through its centre, hot spot (16, 9). On a screen of
// two or more device pixels per logical pixel it is drawn again at twice the
// resolution, the same size on the screen.

#include <QCursor>

QCursor ViewCursor(qreal ratio = 1.0);
