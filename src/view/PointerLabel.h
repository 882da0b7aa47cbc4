#pragma once
// The text a tool shows beside the pointer: dark on pale yellow in a thin
// box, below and to the right of the pointer, clear of the cursor.

#include <QPoint>
#include <QString>

class QPainter;

void PaintPointerLabel(QPainter& painter, const QString& text, QPoint pointer);
