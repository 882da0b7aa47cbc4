#pragma once
// The cursor of a drawing window: an upright two-pixel cross with two
// one-pixel diagonals through its centre, hot spot (16, 9).

#include <QCursor>

QCursor ViewCursor();
