// The text a tool shows beside the pointer.

#include "view/PointerLabel.h"

#include <QFontMetrics>
#include <QPainter>

// Fits a box to the text in the painter's current font; the painter keeps the new pen and brush
// afterwards.
void PaintPointerLabel(QPainter& painter, const QString& text, QPoint pointer)
{
    const QFontMetrics metrics(painter.font());
    const QRect box = metrics.boundingRect(text).adjusted(-3, -2, 3, 2);
    // Subtracting the box's own corner makes the offset exact: pointer (100, 50) puts the corner
    // at (114, 68).
    const QRect at = box.translated(pointer + QPoint(14, 18) - box.topLeft());
    painter.setPen(QColor(0, 0, 0));
    painter.setBrush(QColor(255, 255, 225));
    painter.drawRect(at.adjusted(0, 0, -1, -1));
    painter.drawText(at, Qt::AlignCenter, text);
}
